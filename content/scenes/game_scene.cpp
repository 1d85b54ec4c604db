/*
 * Registers the builders of the city scene and gathers the core scenes' registrations into one
 * call. The Register functions add named builders under a scene name and a PartOrder; objects are
 * made only when a builder runs. BuildCityManagers puts both mode roots into the world's prefabs
 * before it makes the game master, which refers to them by name. The main-thread queue is added to
 * three scenes.
 */
#include <string_view>

#include "content/scenes/core_scenes.h"
#include "content/scenes/cutscene_parts.h"
#include "content/scenes/scene_parts.h"
#include "core/quality/quality_manager.h"
#include "core/scenes/async_scene_loader.h"
#include "core/scenes/constants.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/game_master.h"
#include "core/scenes/root_module.h"
#include "core/scenes/switch_scene_manager.h"
#include "core/utilities/main_thread_executer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "missions/extra/extra_mission_game_play.h"

namespace content {

namespace {

using game::core::Constants;

// The two modes' module roots; their modules come with the subsystems that own them.
void RegisterModeRoots(engine::World& world) {
    // A name the world already holds is skipped, so running the city's builder again in the same
    // world registers nothing twice.
    for (const char* name : {"ToiletModeRoot", "TransformerModeRoot"}) {
        if (world.prefabs.Has(name)) continue;
        // The lambda copies the pointer, not the text; that holds after the loop because the names
        // are string literals, which last as long as the program.
        world.prefabs.Register(name, [name]() -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create(name);
            const bool toiletMode = std::string_view(name) == "ToiletModeRoot";
            root.AddComponentWith<game::core::RootModule>([&](game::core::RootModule& m) {
                // Looked up when the root is created, not when it is registered, so the spawner
                // module may be registered after this one. Without it the root still comes up,
                // just with no merged module.
                if (toiletMode && engine::World::Current().prefabs.Has(kToiletSpawnerModule))
                    m.MergeModules.push_back(
                        {{kToiletSpawnerModule}, engine::Ref<engine::Transform>(&root.GetTransform()), {}, true});
            });
            return root;
        });
    }
}

// The city's start-up: the game manager with the running extra mission, the game master with
// both modes' roots, and the scene switcher on the front end's loader.
void BuildCityManagers(engine::Scene&) {
    RegisterModeRoots(engine::World::Current());
    auto& mission =
        engine::GameObject::Create("ExtraMissionGamePlay").AddComponent<game::missions::ExtraMissionGamePlay>();
    engine::GameObject::Create("GameManager")
        .AddComponentWith<game::core::GameManager>(
            [&](game::core::GameManager& m) { m.extraMissionGamePlay = &mission; });
    engine::GameObject::Create("GameMaster").AddComponentWith<game::core::GameMaster>([](game::core::GameMaster& m) {
        // These names must match the ones RegisterModeRoots registers, as the strings are the only
        // link between a mode and its root.
        m.gameRoots.push_back({game::core::EGameMode::ZorvikToiletTPS, {"ToiletModeRoot"}});
        m.gameRoots.push_back({game::core::EGameMode::Transformer, {"TransformerModeRoot"}});
    });
    auto& switcher = engine::GameObject::Create("SwitchSceneManager").AddComponent<game::core::SwitchSceneManager>();
    // With no LoadingCanvas in the scene the switcher is still made, and its loader is left as it
    // was.
    if (engine::GameObject* canvas = engine::GameObject::Find("LoadingCanvas"))
        switcher.loader = canvas->GetComponent<game::core::AsyncSceneLoader>();
}

void BuildQuality(engine::Scene&) {
    engine::GameObject::Create("QualityManager").AddComponent<game::core::QualityManager>();
}

// The main-thread queue lives across scenes: whichever scene comes first makes it, later
// copies remove themselves.
void BuildMainThreadQueue(engine::Scene&) {
    engine::GameObject::Create("MainThreadExecuter").AddComponent<game::core::MainThreadExecuter>();
}

}  // namespace

void RegisterCoreParts(SceneParts& parts) {
    RegisterPerformanceDetectingParts(parts);
    RegisterMenuParts(parts);
    RegisterGameSceneParts(parts);
    RegisterMiniGameParts(parts);
    for (Constants::Scenes scene :
         {Constants::Scenes::PerformanceDetecting, Constants::Scenes::Menu, Constants::Scenes::Game})
        parts.Add(Constants::SceneName(scene), PartOrder::Managers, "main thread queue", BuildMainThreadQueue);
}

void RegisterGameSceneParts(SceneParts& parts) {
    const std::string game = Constants::SceneName(Constants::Scenes::Game);
    parts.Add(game, PartOrder::Managers, "city managers", BuildCityManagers);
    parts.Add(game, PartOrder::Dressing, "cutscenes", BuildCutscenes);
    parts.Add(game, PartOrder::Quality, "quality", BuildQuality);
}

}  // namespace content
