#include "content/prefabs/camera_man_prefabs.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/pools/pool_names.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "items_shop/helpers/helper_item_manager.h"
#include "missions/invasion/ai_controller.h"
#include "missions/invasion/toilet_spawner_manager.h"

namespace content {

namespace {

using game::missions::AIController;
using game::missions::ToiletSpawnerManager;

// The toilet-enemy mode's spawn director with the enemy registry it owns (the city's own when
// one stands already); the mode root installs it, so the transformer mode goes without.
void RegisterSpawnerModule(engine::World& world) {
    if (world.prefabs.Has(kToiletSpawnerModule)) return;
    world.prefabs.Register(kToiletSpawnerModule, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("ToiletSpawnerManager");
        AIController* registry = AIController::Instance();
        if (registry == nullptr) registry = &g.AddComponent<AIController>();
        g.AddComponentWith<ToiletSpawnerManager>([&](ToiletSpawnerManager& m) {
            m.aiController.Reset(registry);
            // Free play's invasion starts from the HUD's invasion button.
            m.startInFreePlay = false;
        });
        return g;
    });
}

void BuildInvasion(engine::Scene&) {
    engine::World& world = engine::World::Current();
    RegisterCameraManPrefabs(world);
    RegisterSpawnerModule(world);
    engine::SpawnPool& pool = engine::SpawnPools::Create(game::core::kToiletNodePool);
    for (const char* ally : {"CameraMan_1", "CameraMan_2", "CameraMan_3"})
        if (!pool.HasPrefab(ally)) pool.AddPrefab(ally);
}

// The helper items' allies button and the invasion button on the HUD, left of the weapon
// changer; the invasion button hides once the invasion runs.
void BuildInvasionButtons(engine::Scene&) {
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    auto* helpers = engine::FindObjectOfType<game::items_shop::HelperItemManager>(true);
    if (game == nullptr || helpers == nullptr) {
        engine::Log::Error("invasion: no HUD game area or helper items to hold the allies button");
        return;
    }
    engine::Button& allies = engine::UiFactory::CreateButton("SuportBtn", *game, {380, 440}, {110, 110});
    engine::Image& icon = engine::UiFactory::CreateImage("SuportAdsIcon", allies.GetGameObject(), {35, 35}, {36, 36});
    icon.raycastTarget = false;
    helpers->suportBtn.Reset(&allies);
    helpers->suportAdsIcon.Reset(&icon.GetGameObject());

    engine::Button& invasion = engine::UiFactory::CreateButton("InvasionBtn", *game, {250, 440}, {110, 110});
    engine::Ref<engine::GameObject> button(&invasion.GetGameObject());
    invasion.onClick.AddListener([button] {
        ToiletSpawnerManager* director = ToiletSpawnerManager::Instance();
        if (director == nullptr) {
            engine::Log::Warning("invasion: no spawn director in this mode");
            return;
        }
        director->Begin();
        if (engine::GameObject* b = button.Get()) b->SetActive(false);
    });
}

}  // namespace

void RegisterInvasionDirectorParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Pools, "invasion director and allies", BuildInvasion);
    parts.Add(game, PartOrder::Dressing, "invasion buttons", BuildInvasionButtons);
}

}  // namespace content
