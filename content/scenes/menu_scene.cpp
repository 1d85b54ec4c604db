#include <string>
#include <vector>

#include "content/scenes/control_widgets.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/loading_progress_log.h"
#include "content/scenes/menu_start.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/async_scene_loader.h"
#include "core/scenes/constants.h"
#include "core/scenes/load_scene_controller.h"
#include "core/scenes/switch_scene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "interface/extra_missions/extra_mission_panel.h"
#include "interface/extra_missions/extra_mission_ui.h"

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

// One node of the level map: a button with its selection border and level number. The
// node has no animator: the menu has no state machine for it, and the border marks the choice.
game::interface::ExtraMissionUI& LevelNode(int number, engine::GameObject& map) {
    const std::string name = "LevelNode" + std::to_string(number);
    engine::Button& button = engine::UiFactory::CreateButton(name, map, {0, 0}, {120, 120});
    engine::GameObject& node = button.GetGameObject();
    engine::Image& border = engine::UiFactory::CreateImage("SelectedBorder", node, {0, 0}, {150, 150});
    border.raycastTarget = false;
    engine::Text& level = Label("LevelNumber", node, "", {0, 0});
    return node.AddComponentWith<game::interface::ExtraMissionUI>([&](game::interface::ExtraMissionUI& ui) {
        ui.btn = &button;
        ui.selectedBorder = &border;
        ui.levelNumber = &level;
    });
}

// The extra-mission level map over the menu; its missions start through the play button's
// controller. Built after the ladder, whose missions and rewards it shows.
void BuildLevelMap(engine::Scene&) {
    engine::GameObject* start = engine::GameObject::Find("StartGame");
    auto* controller = start != nullptr ? start->GetComponent<game::core::LoadSceneController>() : nullptr;
    if (controller == nullptr) engine::Log::Error("menu: no start-game controller for the level map");
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas("LevelMap");
    engine::GameObject& map = canvas.GetGameObject();
    auto& line = map.AddComponent<engine::LineRenderer>();
    line.useWorldSpace = false;
    std::vector<game::interface::ExtraMissionUI*> nodes;
    for (int number = 1; number <= game::interface::ExtraMissionPanel::MissionsPerPage; ++number)
        nodes.push_back(&LevelNode(number, map));
    engine::Button& previous = engine::UiFactory::CreateButton("LevelMapPreviousButton", map, {0, 0}, {120, 120});
    engine::Button& next = engine::UiFactory::CreateButton("LevelMapNextButton", map, {0, 0}, {120, 120});
    engine::Button& play = engine::UiFactory::CreateButton("LevelMapPlayButton", map, {0, -420}, {300, 110});
    engine::Text& quest = Label("LevelMapQuest", map, "", {0, 440});
    engine::Text& gold = Label("LevelMapGold", map, "0", {-200, 370});
    engine::Text& gems = Label("LevelMapGems", map, "0", {200, 370});
    map.AddComponentWith<game::interface::ExtraMissionPanel>([&](game::interface::ExtraMissionPanel& panel) {
        panel.loadSceneController = controller;
        panel.btnPlay = &play;
        panel.btnPreviousLevel = &previous;
        panel.btnNextLevel = &next;
        for (game::interface::ExtraMissionUI* node : nodes) panel.uiMissions.emplace_back(node);
        panel.canvasTransform = &map.GetTransform();
        panel.info = {&quest, &gold, &gems};
        panel.lineRenderer = &line;
    });
}

}  // namespace

void RegisterMenuParts(SceneParts& parts) {
    const std::string menu = game::core::Constants::SceneName(game::core::Constants::Scenes::Menu);
    parts.Add(menu, PartOrder::Managers, "menu", BuildMenu);
    parts.Add(menu, PartOrder::Interface, "level map", BuildLevelMap);
}

}  // namespace content
