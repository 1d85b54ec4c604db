#include "content/scenes/core_scenes.h"
#include "content/scenes/loading_progress_log.h"
#include "content/scenes/menu_start.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/async_scene_loader.h"
#include "core/scenes/constants.h"
#include "core/scenes/load_scene_controller.h"
#include "core/scenes/switch_scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/image.h"

namespace content {

namespace {

// The loading panel lives on the front end's persistent interface: it must outlive the menu
// it unloads. Made once per run.
game::core::AsyncSceneLoader& LoadingCanvas() {
    if (engine::GameObject* existing = engine::GameObject::Find(kLoadingCanvas)) {
        if (auto* loader = existing->GetComponent<game::core::AsyncSceneLoader>()) return *loader;
    }
    engine::GameObject& canvas = engine::GameObject::Create(kLoadingCanvas);
    engine::DontDestroyOnLoad(canvas);
    engine::GameObject& panel = engine::GameObject::Create("LoadingPanel");
    panel.GetTransform().SetParent(&canvas.GetTransform(), false);
    engine::Image& bar = engine::GameObject::Create("ProgressBar").AddComponent<engine::Image>();
    bar.type = engine::Image::Type::Filled;
    bar.fillMethod = engine::Image::FillMethod::Horizontal;
    bar.GetTransform().SetParent(&panel.GetTransform(), false);
    panel.SetActive(false);
    auto& loader = canvas.AddComponent<game::core::AsyncSceneLoader>();
    loader.bar = &bar;
    loader.m_Panel = &panel;
    canvas.AddComponent<LoadingProgressLog>().loader = &loader;
    return loader;
}

// The loader, the play button's controller and the scene switcher.
void BuildMenu(engine::Scene&) {
    game::core::AsyncSceneLoader& loader = LoadingCanvas();
    engine::GameObject& start = engine::GameObject::Create("StartGame");
    auto& controller = start.AddComponent<game::core::LoadSceneController>();
    controller.SceneToLoad = game::core::Constants::Scenes::Game;
    controller.Loader = &loader;
    controller.Delay = 0.5f;
    start.AddComponent<MenuStart>().controller = &controller;
    engine::GameObject::Create("SwitchSceneManager").AddComponent<game::core::SwitchSceneManager>().loader = &loader;
}

}  // namespace

void RegisterMenuParts(SceneParts& parts) {
    parts.Add(game::core::Constants::SceneName(game::core::Constants::Scenes::Menu), PartOrder::Managers, "menu",
              BuildMenu);
}

}  // namespace content
