/*
 * Registers and builds what the extra missions need in two scenes. The menu gets the generated
 * ladder of levels and the play log; the city gets the mission panel, the result popups and the
 * hero's start points. The two city builders create no running mission themselves: they look up
 * the existing ExtraMissionGamePlay and fill in its links, so it must be in the scene before their
 * turn. Small helpers make the panels, bars and labels.
 */
#include "content/scenes/control_widgets.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_assets.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "items_shop/boosters/booster_manager.h"
#include "items_shop/helpers/helper_item_manager.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/extra_mission_game_play_result_ui.h"
#include "missions/extra/extra_mission_game_play_ui.h"
#include "missions/extra/extra_missions_manager.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/player.h"

namespace content {

namespace {

using game::core::Constants;
using namespace game::missions;

// The shipped ladder is the generator's output for this seed, so every build has the same list.
// Its first level is a survival one.
constexpr uint32_t kLadderSeed = 7127;

// The front end's ladder and the play log; both outlive the menu and ignore later copies.
void BuildLadder(engine::Scene&) {
    // Coming back to the menu finds the instance from the first visit and skips the build, so the
    // ladder is not generated again.
    if (!ExtraMissionsManager::InstanceExists()) {
        engine::GameObject& ladder = engine::GameObject::Create("ExtraMissionsManager");
        ladder.AddComponentWith<ExtraMissionsManager>([](ExtraMissionsManager& m) {
            // The generator is local and freshly seeded, so other random draws in the game cannot
            // change the list. Changing the seed, or the order in which Generate draws from it,
            // gives different levels.
            engine::Random random(kLadderSeed);
            m.listExtraMission.Generate(random);
            // Renaming works on the levels already in the list, so it has to follow Generate.
            m.listExtraMission.Rename();
        });
    }
    if (!TransformerLogHelpler::InstanceExists()) {
        engine::GameObject& log = engine::GameObject::Create("TransformerLogHelpler");
        // Keeps the log's object when the menu scene is unloaded.
        engine::DontDestroyOnLoad(log);
        log.AddComponent<TransformerLogHelpler>();
    }
}

// A panel of fixed size that is only a backdrop: it takes no touches, so controls behind it still
// work.
engine::GameObject& Panel(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size,
                          engine::Color colour) {
    engine::Image& image = engine::UiFactory::CreateImage(name, parent, at, size);
    image.color = colour;
    image.raycastTarget = false;
    return image.GetGameObject();
}

// Stretches over its whole parent by anchoring to opposite corners with no extra size. Unlike
// Panel it leaves the image's touch setting alone, so a caller that wants touches to pass must
// turn it off.
engine::GameObject& FullPanel(const char* name, engine::GameObject& parent, engine::Color colour) {
    engine::Image& image = engine::UiFactory::CreateImage(name, parent);
    engine::RectTransform& rect = engine::RectTransform::Of(image.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    image.color = colour;
    return image.GetGameObject();
}

// A display-only progress bar: the slider sits on the dark back image and drives the green fill,
// which starts at the same 400 by 24 size. It cannot be dragged, and it starts full at 1.
engine::Slider& Bar(const char* name, engine::GameObject& parent, engine::Vector2 at) {
    engine::Image& back = engine::UiFactory::CreateImage(name, parent, at, {400, 24});
    back.color = {0, 0, 0, 0.5f};
    back.raycastTarget = false;
    engine::Image& fill = engine::UiFactory::CreateImage("Fill", back.GetGameObject(), {0, 0}, {400, 24});
    fill.color = {0.2f, 0.9f, 0.2f, 1};
    fill.raycastTarget = false;
    engine::Slider& slider = back.GetGameObject().AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    slider.fillRect.Reset(&engine::RectTransform::Of(fill.GetGameObject()));
    slider.SetValue(1);
    return slider;
}

// The in-run panel at the top of the HUD and the result layer over everything; the
// second-chance popup is the HUD's own second-chance panel.
void BuildMissionInterface(engine::Scene&) {
    // Found rather than asked for: the managers take their instances (and the run starts) once
    // the scene is built.
    auto* run = engine::FindObjectOfType<ExtraMissionGamePlay>(true);
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    // Both are needed, as the panel hangs on the HUD and is then linked to the run. If both are
    // absent, the log names just the running mission.
    if (run == nullptr || game == nullptr) {
        engine::Log::Error(std::string("extra missions: no ") + (run == nullptr ? "running mission" : "HUD") +
                           " for the mission interface");
        return;
    }

    // The rows inside are placed from the panel's centre. With labels 60 high, the top one at 60
    // reaches 90 and the lowest at -60 reaches -90, which exactly fills the height of 180; a
    // further row needs a taller panel.
    engine::GameObject& panelRoot = Panel("ExtraMissionPanel", *game, {0, 440}, {700, 180}, {0, 0, 0, 0.4f});
    auto& ui = panelRoot.AddComponentWith<ExtraMissionGamePlayUI>([&](ExtraMissionGamePlayUI& u) {
        u.titleTxt.Reset(&Label("MissionTitle", panelRoot, "Mission", {0, 60}));
        u.questTxt.Reset(&Label("MissionQuest", panelRoot, "", {0, 20}));
        // The widgets of each mission kind hang under a root of their own, so a kind can be shown
        // or hidden through one object. The texts given here are placeholders.
        engine::GameObject& kill = engine::UiFactory::CreateRect("KillEnemyMission", panelRoot).GetGameObject();
        u.killEnemyMissionUI.root.Reset(&kill);
        u.killEnemyMissionUI.progressSlider.Reset(&Bar("KillProgress", kill, {0, -20}));
        u.killEnemyMissionUI.txtProgress.Reset(&Label("KillProgressText", kill, "0/0", {260, -20}));
        u.killEnemyMissionUI.timeCounterSlider.Reset(&Bar("KillTime", kill, {0, -60}));
        u.killEnemyMissionUI.txtTimeCounter.Reset(&Label("KillTimeText", kill, "00:00", {260, -60}));
        engine::GameObject& survive = engine::UiFactory::CreateRect("SurvivalMission", panelRoot).GetGameObject();
        u.survivalMissionUI.root.Reset(&survive);
        u.survivalMissionUI.timeCounterSlider.Reset(&Bar("SurvivalTime", survive, {0, -40}));
        u.survivalMissionUI.txtTimeCounter.Reset(&Label("SurvivalTimeText", survive, "00:00", {260, -40}));
        // Shares the spot of the survival time bar, {0, -40}, so moving one calls for a look at
        // the other.
        u.survivalMissionUI.txtDelayTime.Reset(&Label("SurvivalDelayText", survive, "", {0, -40}));
        engine::GameObject& waves = engine::UiFactory::CreateRect("ClearWavesMission", panelRoot).GetGameObject();
        u.clearWavesMissionUI.root.Reset(&waves);
        u.clearWavesMissionUI.txtWaves.Reset(&Label("WavesText", waves, "Waves: 0/0", {0, -40}));
    });
    // The run reaches the panel through this link, so it is set once the widgets are in place.
    run->ui.Reset(&ui);

    // The layer itself lets touches through to the HUD's second-chance panel below it.
    engine::GameObject& layer = FullPanel("ExtraMissionResult", *game, {0, 0, 0, 0});
    // FullPanel always puts an Image on its object, so the component is there to use without a
    // check.
    layer.GetComponent<engine::Image>()->raycastTarget = false;
    auto& result = layer.AddComponentWith<ExtraMissionGamePlayResultUI>([&](ExtraMissionGamePlayResultUI& r) {
        // The popups are children of the layer, nearly opaque black, and cover it fully. Each is
        // built active and hidden together with the others at the end.
        engine::GameObject& win = FullPanel("ExtraMissionWinPopup", layer, {0, 0, 0, 0.8f});
        Label("WinTitle", win, "Mission complete", {0, 200});
        r.popupWin.root.Reset(&win);
        r.popupWin.txtGold.Reset(&Label("WinGoldText", win, "0", {-150, 80}));
        r.popupWin.txtGems.Reset(&Label("WinGemsText", win, "0", {150, 80}));
        // Three buttons 300 wide, 350 apart, leave gaps of 50: the first ends at -200 and the next
        // begins at -150.
        r.popupWin.btnReturnHome.Reset(
            &engine::UiFactory::CreateButton("WinHomeButton", win, {-350, -150}, {300, 110}));
        r.popupWin.btnX2Reward.Reset(&engine::UiFactory::CreateButton("WinX2Button", win, {0, -150}, {300, 110}));
        r.popupWin.btnNext.Reset(&engine::UiFactory::CreateButton("WinNextButton", win, {350, -150}, {300, 110}));
        engine::GameObject& lose = FullPanel("ExtraMissionLosePopup", layer, {0, 0, 0, 0.8f});
        Label("LoseTitle", lose, "Mission failed", {0, 200});
        r.popupLose.root.Reset(&lose);
        // Two buttons at -200 and 200 leave a gap of 100 between them, from -50 to 50.
        r.popupLose.btnReturnHome.Reset(
            &engine::UiFactory::CreateButton("LoseHomeButton", lose, {-200, -150}, {300, 110}));
        r.popupLose.btnRetry.Reset(&engine::UiFactory::CreateButton("LoseRetryButton", lose, {200, -150}, {300, 110}));
        engine::GameObject& more = FullPanel("ExtraMissionAddTimePopup", layer, {0, 0, 0, 0.8f});
        r.popupAddMoreTime.root.Reset(&more);
        r.popupAddMoreTime.txtTitle.Reset(&Label("AddTimeTitle", more, "", {0, 200}));
        r.popupAddMoreTime.txtCounter.Reset(&Label("AddTimeCounter", more, "10", {0, 80}));
        r.popupAddMoreTime.btnAddMoreTime.Reset(
            &engine::UiFactory::CreateButton("AddTimeButton", more, {-200, -150}, {300, 110}));
        r.popupAddMoreTime.btnSkipCountdown.Reset(
            &engine::UiFactory::CreateButton("AddTimeSkipButton", more, {200, -150}, {300, 110}));
        // The HUD's second-chance panel, its buttons the rewarded offer and the skip.
        if (engine::GameObject* chance = HudObject("SecondChancePanel")) {
            // This root stays where it is on the HUD and is not a child of the result layer, so
            // hiding the layer does not hide it.
            r.popupSecondChance.root.Reset(chance);
            if (engine::GameObject* yes = HudObject("SecondChancePanel/SecondChanceYesButton"))
                r.popupSecondChance.btnSecondChance.Reset(yes->GetComponent<engine::Button>());
            if (engine::GameObject* no = HudObject("SecondChancePanel/SecondChanceNoButton"))
                r.popupSecondChance.btnSkipCountdown.Reset(no->GetComponent<engine::Button>());
            // The counter is the one widget added to the HUD's panel; its buttons are reused as
            // they are.
            r.popupSecondChance.txtCounter.Reset(&Label("SecondChanceCounter", *chance, "10", {0, 20}));
        } else {
            engine::Log::Error("extra missions: no second-chance panel on the HUD");
        }
        // The second-chance panel is left out because it belongs to the HUD and is not built here.
        for (engine::GameObject* popup : {&win, &lose, &more}) popup->SetActive(false);
    });
    // A popup shows only while both it and this layer are active, so whoever opens one has to
    // switch on the two of them.
    layer.SetActive(false);
    run->resultUI.Reset(&result);
    // These links are optional at this point: a manager that is not in the scene leaves its link
    // null, and the interface is built all the same.
    run->helperItemManager.Reset(engine::FindObjectOfType<game::items_shop::HelperItemManager>(true));
    run->boosterManager.Reset(engine::FindObjectOfType<game::items_shop::BoosterManager>(true));
}

// A mission starts the hero on the northern street by the port, away from the free-play start.
void BuildMissionStart(engine::Scene&) {
    auto* run = engine::FindObjectOfType<ExtraMissionGamePlay>(true);
    auto* hero = engine::FindObjectOfType<game::player::Player>(true);
    if (run == nullptr || hero == nullptr) {
        engine::Log::Error("extra missions: no running mission or hero for the mission start");
        return;
    }
    run->playerT.Reset(&hero->GetTransform());
    // The candidate spots lie in a row 8 units apart, at x 104, 112 and 120 on the same z of 168.
    run->randomPostitions = {{104, 0, 168}, {112, 0, 168}, {120, 0, 168}};
}

}  // namespace

// Nothing is built here; the builders run when their scene is put together, at the stage given by
// their PartOrder. An object a builder looks up must therefore come from a part that runs before
// it.
void RegisterExtraMissionParts(SceneParts& parts) {
    parts.Add(Constants::SceneName(Constants::Scenes::Menu), PartOrder::Managers, "extra missions", BuildLadder);
    parts.Add(Constants::SceneName(Constants::Scenes::Game), PartOrder::Overlays, "extra mission interface",
              BuildMissionInterface);
    parts.Add(Constants::SceneName(Constants::Scenes::Game), PartOrder::Dressing, "extra mission start",
              BuildMissionStart);
}

// Shared with other files, so it stands outside the unnamed namespace. The text box is always 600
// by 60, and it takes no touches, so a label lying over a button does not block it.
engine::Text& Label(const char* name, engine::GameObject& parent, const char* text, engine::Vector2 at) {
    engine::Text& label = engine::UiFactory::CreateText(name, parent, text, at, {600, 60});
    label.raycastTarget = false;
    return label;
}

}  // namespace content
