#include "content/scenes/core_scenes.h"
#include "content/scenes/map_parts.h"
#include "content/scenes/scene_parts.h"
#include "core/quality/waiting_panel_controller.h"
#include "core/scenes/black_screen_show.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "interface/hud/ui_game.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/marks/ui_mark_manager.h"
#include "interface/panels/level_up_panel.h"

namespace content {
namespace {

// A rectangle that fills its parent.
engine::GameObject& FullRect(const char* name, engine::GameObject& parent) {
    engine::RectTransform& rect = engine::UiFactory::CreateRect(name, parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect.GetGameObject();
}

// A panel shown over the game, off until something opens it.
engine::GameObject& Panel(const char* name, engine::GameObject& parent) {
    engine::Image& image = engine::UiFactory::CreateImage(name, parent);
    engine::RectTransform& rect = engine::RectTransform::Of(image.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    image.color = {0, 0, 0, 0.6f};
    image.GetGameObject().SetActive(false);
    return image.GetGameObject();
}

constexpr const char* kMarkTemplate = "UIMarkSimple";

// A screen mark: an icon faded by its canvas group.
void RegisterMarkTemplate(engine::World& world) {
    if (world.prefabs.Has(kMarkTemplate)) return;
    world.prefabs.Register(kMarkTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kMarkTemplate);
        engine::RectTransform::Of(g).SetSizeDelta({64, 64});
        auto& image = g.AddComponent<engine::Image>();
        image.raycastTarget = false;
        auto& group = g.AddComponent<engine::CanvasGroup>();
        return g
            .AddComponentWith<game::interface::UIMarkViewBase>([&](game::interface::UIMarkViewBase& v) {
                v.m_Image.Reset(&image);
                v.m_CanvasGroup.Reset(&group);
            })
            .GetGameObject();
    });
}

constexpr const char* kLogLine = "LogLine";

// One line of the message log; it lets touches through.
void RegisterLogLine(engine::World& world) {
    if (world.prefabs.Has(kLogLine)) return;
    world.prefabs.Register(kLogLine, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kLogLine);
        engine::RectTransform::Of(g).SetSizeDelta({600, 40});
        engine::Text& text = g.AddComponent<engine::Text>();
        text.fontSize = 28;
        text.raycastTarget = false;
        return g;
    });
}

// The kinds of marks the quest searches ask for.
game::interface::MarkListBase MarkKinds() {
    game::interface::MarkListBase list;
    game::interface::MarkDetails kill;
    kill.markType = "Kill";
    kill.icon = "mark_kill";
    kill.color = {1, 0.2f, 0.2f, 1};
    kill.offset = {0, 2};
    kill.hideDistance = 3;
    list.m_Details.push_back(kill);
    game::interface::MarkDetails pickup = kill;
    pickup.markType = "Pickup";
    pickup.icon = "mark_pickup";
    pickup.color = {1, 0.85f, 0.2f, 1};
    pickup.offset = {0, 1};
    list.m_Details.push_back(pickup);
    game::interface::MarkDetails vehicle = kill;
    vehicle.markType = "Vehicle";
    vehicle.icon = "mark_vehicle";
    vehicle.color = {0.3f, 0.8f, 1, 1};
    vehicle.offset = {0, 2.5f};
    list.m_Details.push_back(vehicle);
    return list;
}

// The city's HUD: "UI" carries the HUD root, its canvas is laid out for 1920 x 1080; the
// controls area ("Canvas/Game/Controls") receives the on-foot controls from the controls part.
void BuildHud(engine::Scene&) {
    engine::GameObject& ui = engine::GameObject::Create("UI");
    auto& hud = ui.AddComponent<game::interface::UIGame>();
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas("Canvas");
    canvas.GetTransform().SetParent(&ui.GetTransform(), false);
    engine::GameObject& game = FullRect(kHudGame, canvas.GetGameObject());
    engine::GameObject& controls = FullRect("Controls", game);
    FullRect(kOnGroundControls, FullRect("Character", controls));

    // Screen marks under everything else of the HUD.
    RegisterMarkTemplate(engine::World::Current());
    engine::GameObject& marks = FullRect("Marks", game);
    game.AddComponentWith<game::interface::UIMarkManager>([&](game::interface::UIMarkManager& m) {
        m.m_MarkParent.Reset(&marks.GetTransform());
        m.m_UIMarkSimplePrefab = {kMarkTemplate};
        m.m_MarksData = MarkKinds();
    });

    // The message log at the top left: new lines start at its top.
    RegisterLogLine(engine::World::Current());
    engine::GameObject& log = engine::UiFactory::CreateRect("Log", game, {-660, 380}, {600, 200}).GetGameObject();
    engine::RectTransform& start = engine::UiFactory::CreateRect("LogStart", log, {0, 80}, {600, 40});
    game.AddComponentWith<game::interface::InGameLogManager>([&](game::interface::InGameLogManager& m) {
        m.InGameLogPanel = &log;
        m.StartTextPosition = &start;
        m.TextSample = {kLogLine};
        m.StartedShowTime = 0.5f;
        m.MessageLifeTime = 3;
    });
    hud.canvasScaler = canvas.GetGameObject().GetComponent<engine::CanvasScaler>();

    // The radio's panel: the station's logo and name, shown while the radio plays.
    engine::Image& radio = engine::UiFactory::CreateImage("RadioPanel", game, {0, 460}, {520, 110});
    engine::UiFactory::CreateImage("RadioLogo", radio.GetGameObject(), {-200, 0}, {90, 90}).raycastTarget = false;
    engine::UiFactory::CreateText("RadioName", radio.GetGameObject(), "", {50, 0}, {380, 60});
    radio.GetGameObject().SetActive(false);

    // Pausing: the pause button opens the pause panel and pauses play; its resume button
    // closes it and resumes.
    engine::Button& pause = engine::UiFactory::CreateButton("PauseButton", game, {-860, 490}, {160, 80});
    engine::GameObject& pausePanel = Panel("PausePanel", game);
    engine::Button& resume = engine::UiFactory::CreateButton("ResumeButton", pausePanel, {0, 0}, {320, 120});
    engine::Ref<game::interface::UIGame> hudRef(&hud);
    engine::Ref<engine::GameObject> panelRef(&pausePanel);
    // Wired for the buttons' lives; they do nothing once the HUD is gone.
    pause.onClick.AddListener([hudRef, panelRef] {
        if (!hudRef) return;
        if (engine::GameObject* panel = panelRef.Get()) panel->SetActive(true);
        hudRef->Pause();
    });
    resume.onClick.AddListener([hudRef, panelRef] {
        if (!hudRef) return;
        if (engine::GameObject* panel = panelRef.Get()) panel->SetActive(false);
        hudRef->Resume();
    });
    // Its home button leaves the city for the menu.
    engine::UiFactory::CreateButton("HomeButton", pausePanel, {0, -360}, {320, 120}).onClick.AddListener([hudRef] {
        if (game::interface::UIGame* hud = hudRef.Get()) hud->ExitInMenu();
    });

    // The level-up panel, opened by the level manager; its claim button closes it.
    engine::GameObject& levelUp = Panel("LevelUpPanel", game);
    engine::Ref<game::interface::LevelUpPanel> levelUpRef(&levelUp.AddComponent<game::interface::LevelUpPanel>());
    engine::UiFactory::CreateButton("ClaimButton", levelUp, {0, -300}, {360, 120}).onClick.AddListener([levelUpRef] {
        if (game::interface::LevelUpPanel* panel = levelUpRef.Get()) panel->Claim();
    });

    // The short wait while a quality change settles.
    engine::GameObject& waiting = Panel("PanelWaiting", game);
    game.AddComponentWith<game::core::WaitingPanelController>(
        [&](game::core::WaitingPanelController& w) { w.PanelWaiting = &waiting; });
}

// The black cover over a teleport, above everything else of the HUD; it lets touches through
// while it fades.
void BuildTeleportCover(engine::Scene&) {
    engine::GameObject* game = engine::GameObject::Find("Game");
    if (game == nullptr) return;
    engine::Image& black = engine::UiFactory::CreateImage("BlackScreen", *game);
    engine::RectTransform& rect = engine::RectTransform::Of(black.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    black.color = {0, 0, 0, 1};
    black.raycastTarget = false;
    black.GetGameObject().SetActive(false);
    game->AddComponentWith<game::core::BlackScreenShow>(
        [&](game::core::BlackScreenShow& b) { b.BlackScreen = &black; });
}

}  // namespace

engine::GameObject* HudObject(std::string_view path) {
    engine::GameObject* ui = engine::GameObject::Find("UI");
    if (ui == nullptr) return nullptr;
    engine::Transform* game = ui->GetTransform().Find("Canvas/Game");
    engine::Transform* found = game != nullptr ? game->Find(path) : nullptr;
    return found != nullptr ? &found->GetGameObject() : nullptr;
}

void RegisterInterfaceParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Interface, "hud", BuildHud);
    parts.Add(game, PartOrder::Overlays, "teleport cover", BuildTeleportCover);
    // After the cameras, whose heading the map's view wedge follows.
    parts.Add(game, PartOrder::Dressing, "mini-map", BuildMiniMap);
    // Once the hero and the quests stand.
    parts.Add(game, PartOrder::Quality, "guide line", BuildGuideLine);
}

}  // namespace content
