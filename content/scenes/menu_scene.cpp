/*
 * Assembles the menu scene in code: the loading panel, the services, the front end and the level
 * map. RegisterMenuParts hands four builders to the scene's part list, and each creates its
 * objects, then adds the components with their references filled in. Screens, popups and panels
 * are mostly switched off before their main component is added and start hidden. The builders
 * share two things: the loading canvas, found again by name, and the UIManager, through which the
 * level map reaches the controller that starts the game.
 */
#include <string>
#include <vector>

#include "content/scenes/control_widgets.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/loading_progress_log.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/async_scene_loader.h"
#include "core/scenes/constants.h"
#include "core/scenes/load_scene_controller.h"
#include "core/scenes/switch_scene_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "frontend/daily_reward/daily_reward_popup.h"
#include "frontend/first_start/start_quest.h"
#include "frontend/menu/data_manager.h"
#include "frontend/menu/main_menu_screen.h"
#include "frontend/missions/select_mission_screen.h"
#include "frontend/settings/setting_popup.h"
#include "frontend/shop/shop_screen.h"
#include "frontend/showcase/anim_main_ctrl.h"
#include "frontend/ui/popup_manager.h"
#include "frontend/ui/screen_manager.h"
#include "frontend/ui/ui_audio_manager.h"
#include "frontend/ui/ui_manager.h"
#include "interface/extra_missions/extra_mission_panel.h"
#include "interface/extra_missions/extra_mission_ui.h"
#include "services/analytics/fir_helper.h"
#include "services/sdk/sdk_manager.h"
#include "services/splash/splash_loading_ctr.h"

namespace content {

namespace {

// The loading panel lives on the front end's persistent interface: it must outlive the menu
// it unloads. Made once per run.
game::core::AsyncSceneLoader& LoadingCanvas() {
    // Found by name, so whichever builder asks first creates the canvas and later callers, in this
    // menu or a later one, get the same loader. An object of that name without the loader
    // component does not count, and a new canvas is made.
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
    // Only the panel is hidden, and the bar with it as its child. The loader and the progress log
    // sit on the canvas above, which stays active.
    panel.SetActive(false);
    auto& loader = canvas.AddComponent<game::core::AsyncSceneLoader>();
    loader.bar = &bar;
    loader.m_Panel = &panel;
    canvas.AddComponent<LoadingProgressLog>().loader = &loader;
    return loader;
}

// The scene switcher, through the loading panel.
void BuildMenu(engine::Scene&) {
    // The switcher is made anew with each menu, while the loader it points to is the one kept
    // across loads. The front end's start controller uses that same loader.
    game::core::AsyncSceneLoader& loader = LoadingCanvas();
    engine::GameObject::Create("SwitchSceneManager").AddComponent<game::core::SwitchSceneManager>().loader = &loader;
}

// ---- The services ----

// The first-start popup over the splash: three years, the wheel's buttons and the confirm
// button, on a panel beside the rectangle banner.
game::frontend::StartQuest& BuildStartQuest(engine::GameObject& canvas) {
    engine::GameObject& popup = engine::UiFactory::CreateRect("StartQuest", canvas, {0, 0}, {0, 0}).GetGameObject();
    engine::Image& panel = engine::UiFactory::CreateImage("StartQuestPanel", popup, {480, 0}, {560, 480});
    engine::GameObject& board = panel.GetGameObject();
    // The three labels start empty; the component receives them as the previous, current and next
    // year, matching their left-to-right positions of -160, 0 and 160.
    engine::Text& previous = Label("YearPrevious", board, "", {-160, 60});
    engine::Text& current = Label("YearCurrent", board, "", {0, 60});
    engine::Text& next = Label("YearNext", board, "", {160, 60});
    engine::Button& back = engine::UiFactory::CreateButton("YearPreviousButton", board, {-200, -40}, {100, 80});
    engine::Button& on = engine::UiFactory::CreateButton("YearNextButton", board, {200, -40}, {100, 80});
    engine::Button& confirm = engine::UiFactory::CreateButton("YearConfirmButton", board, {0, -170}, {260, 90});
    // Switched off before the component is added, so the popup stays hidden until something
    // activates it.
    popup.SetActive(false);
    return popup.AddComponentWith<game::frontend::StartQuest>([&](game::frontend::StartQuest& q) {
        q.minValue = 1950;
        q.maxValue = 2030;
        q.preBtn = &back;
        q.nextBtn = &on;
        q.confirmBtn = &confirm;
        q.preYearTxt = &previous;
        q.currYearTxt = &current;
        q.nextYearTxt = &next;
        // The content is the visible board, not the popup object that carries the component; the
        // popup itself is an empty rectangle of zero size.
        q.content = &engine::RectTransform::Of(board);
    });
}

// The services manager with the analytics gateway, on one object kept across loads, and its
// canvas: the splash, the first-start popup and the waiting screen before an interstitial. A
// later menu's copy removes itself.
void BuildServices(engine::Scene&) {
    // Everything below hangs under this one object, canvas included, so keeping or removing it
    // takes the splash, the popup and the waiting screen along.
    engine::GameObject& services = engine::GameObject::Create("Services");
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas("ServicesCanvas", 50);
    canvas.GetTransform().SetParent(&services.GetTransform(), false);
    engine::GameObject& layer = canvas.GetGameObject();

    engine::Image& splashView = engine::UiFactory::CreateImage("SplashLoading", layer, {0, 0}, {1920, 1080});
    engine::GameObject& splash = splashView.GetGameObject();
    engine::RectTransform& content = engine::UiFactory::CreateRect("SplashContent", splash, {400, 0}, {600, 400});
    // The popup is parented to the canvas layer and not to the splash, so switching the splash off
    // does not hide it. The splash controller reaches it through the reference set below.
    game::frontend::StartQuest& quest = BuildStartQuest(layer);
    splash.SetActive(false);
    auto& splashCtr =
        splash.AddComponentWith<game::services::SplashLoadingCtr>([&](game::services::SplashLoadingCtr& c) {
            c.startQuest = &quest.GetGameObject();
            c.content = &content;
        });

    engine::GameObject& firstAds = engine::UiFactory::CreateRect("PopupShowFirstAds", layer).GetGameObject();
    engine::UiFactory::CreateImage("FirstAdsBackground", firstAds, {0, 0}, {1920, 1080});
    engine::GameObject& wait = engine::UiFactory::CreateRect("WaitShowFull", firstAds).GetGameObject();
    Label("WaitShowFullText", wait, "Loading...", {0, 0});
    // Both levels start inactive. The waiting text shows only when its own object and the
    // PopupShowFirstAds parent are both active; activating the parent alone brings up just the
    // background.
    wait.SetActive(false);
    firstAds.SetActive(false);

    // The analytics component is added ahead of the manager, so it is already on the object when
    // SDKManager is set up. The manager comes last because it needs the finished splash controller
    // and the popup.
    services.AddComponent<game::services::FIRhelper>();
    services.AddComponentWith<game::services::SDKManager>([&](game::services::SDKManager& sdk) {
        sdk.splashLoadingCtr = &splashCtr;
        sdk.PopupShowFirstAds = &firstAds;
    });
}

// ---- The front end ----

// The menu's clips: the music and the interface sounds, added to the mixer where missing.
struct MenuAudioTable {
    // Both lists are plain rows of clip descriptions; MixerClips turns them into the mixer's own
    // clips. A table that cannot be read leaves both empty, and the menu is then built without
    // clips.
    std::vector<engine::AudioClip> musics;
    std::vector<engine::AudioClip> soundEffects;

    void Visit(engine::Fields& f) {
        f.Rows("musics", musics);
        f.Rows("soundEffects", soundEffects);
    }
};

std::vector<const engine::AudioClip*> MixerClips(const std::vector<engine::AudioClip>& clips) {
    // The result has one pointer per row, in row order, and the pointers come from the mixer, not
    // from the rows passed in. That matters because the caller's table is a local variable that is
    // gone once the front end is built. For a name the mixer already knows, its existing clip is
    // used and the row's length is ignored.
    auto& mixer = engine::World::Current().Module<engine::AudioMixer>();
    std::vector<const engine::AudioClip*> out;
    for (const engine::AudioClip& clip : clips)
        out.push_back(mixer.HasClip(clip.name) ? mixer.Clip(clip.name) : mixer.AddClip(clip.name, clip.length));
    return out;
}

// A table of the front end's data folder read into row, which keeps its defaults when the file
// is missing or refused (logged).
template <class Row>
void ReadTable(const char* path, Row& row) {
    // A missing file leaves the row untouched. A refused one may have filled some fields before
    // failing, so the row is reset as a whole instead of being left half read. The reset gives the
    // type's defaults, so values a caller had set beforehand would be lost in that case only.
    auto json = engine::World::Current().resources.LoadJson(path);
    if (json && !engine::ReadRow(*json, row, path)) row = {};
}

// A popup of the front end: a board that scales in and out, and what the board holds.
engine::GameObject& PopupObject(const char* name, engine::GameObject& canvas, engine::Transform*& board) {
    // The popup itself has no size; what is seen is the board, a child named after it, such as
    // DailyRewardPopupBoard. The board goes back through the reference parameter, which each call
    // overwrites, so a caller must use it before asking for the next popup.
    engine::GameObject& popup = engine::UiFactory::CreateRect(name, canvas, {0, 0}, {0, 0}).GetGameObject();
    board = &engine::UiFactory::CreateImage(std::string(name) + "Board", popup, {0, 0}, {900, 600}).GetTransform();
    popup.SetActive(false);
    return popup;
}

game::frontend::MainMenuScreen& BuildMainMenuScreen(engine::GameObject& canvas, engine::Transform& showcase) {
    engine::GameObject& screen =
        engine::UiFactory::CreateRect("MainMenuScreen", canvas, {0, 0}, {0, 0}).GetGameObject();
    engine::Image& avatar = engine::UiFactory::CreateImage("HeroAvatar", screen, {-860, 440}, {120, 120});
    // The avatar is only a picture and must not take touches.
    avatar.raycastTarget = false;
    game::frontend::MainMenuScreen::Buttons b;
    b.btnFreeMode = &engine::UiFactory::CreateButton("FreeModeButton", screen, {-300, -380}, {300, 110});
    b.btnMission = &engine::UiFactory::CreateButton("MissionButton", screen, {300, -380}, {300, 110});
    b.btnShop = &engine::UiFactory::CreateButton("ShopButton", screen, {-300, -240}, {300, 110});
    b.btnSetting = &engine::UiFactory::CreateButton("SettingButton", screen, {860, 440}, {110, 110});
    b.btnFreeGold = &engine::UiFactory::CreateButton("FreeGoldButton", screen, {-860, 280}, {180, 110});
    // The tap area over the showcase's hero; it shows nothing.
    engine::Button& hero = engine::UiFactory::CreateButton("HeroTapArea", screen, {0, 40}, {360, 560});
    // Only the alpha is cleared, so the image keeps its size and stays in place as the area to
    // tap. Disabling the image or its object instead would take the tap area away as well.
    if (auto* image = hero.GetGameObject().GetComponent<engine::Image>()) image->color.a = 0;
    b.btnCheckClickCharacter = &hero;
    // The screen is complete but hidden when the component is added. The component gets the
    // showcase by reference because the models live outside the canvas, under the front end's
    // root.
    screen.SetActive(false);
    return screen.AddComponentWith<game::frontend::MainMenuScreen>([&](game::frontend::MainMenuScreen& m) {
        m.mainMenuModel = &showcase;
        m.avatar = &avatar;
        m.buttons = b;
    });
}

game::frontend::ShopScreen& BuildShopScreen(engine::GameObject& canvas, engine::Transform& stage) {
    engine::GameObject& screen = engine::UiFactory::CreateRect("ShopScreen", canvas, {0, 0}, {0, 0}).GetGameObject();
    // A bare rectangle without an image, handed to the screen as its lock panel; it is left active
    // here, under a screen that is itself hidden.
    engine::RectTransform& lock = engine::UiFactory::CreateRect("ShopLockPanel", screen, {0, 0}, {1920, 1080});
    engine::Button& play = engine::UiFactory::CreateButton("ShopPlayButton", screen, {700, -400}, {320, 120});
    engine::Button& close = engine::UiFactory::CreateButton("ShopCloseButton", screen, {-860, 440}, {110, 110});
    screen.SetActive(false);
    return screen.AddComponentWith<game::frontend::ShopScreen>([&](game::frontend::ShopScreen& s) {
        // The stage is a world object outside the canvas, so hiding this screen does not hide what
        // stands on it.
        s.modelMain = &stage;
        s.panelLock = &lock.GetTransform();
        s.btnPlay = &play;
        s.btnClose = &close;
    });
}

// The showcase of the main menu: one model a hero of each catalogue, falling to the ground.
engine::Transform& BuildShowcase(engine::GameObject& root, const game::frontend::DataManager& data) {
    engine::GameObject& showcase = engine::GameObject::Create("MainMenuModel");
    showcase.GetTransform().SetParent(&root.GetTransform(), false);
    // One list per hero table: dataSO[0] fills list1 and dataSO[1] fills list2. Models are added
    // in table order, so a position in a list is also the hero's position in its table; skipping a
    // row here would shift all later heroes.
    std::vector<engine::Ref<engine::GameObject>> lists[2];
    for (int set = 0; set < 2; ++set) {
        for (const game::frontend::TransformerData& hero : data.dataSO[static_cast<size_t>(set)].TransformerDatas) {
            // The set number keeps names apart when both tables hold a hero of the same name: a
            // hero called X would give Showcase0X and Showcase1X.
            engine::GameObject& model = engine::GameObject::Create("Showcase" + std::to_string(set) + hero.Name);
            model.GetTransform().SetParent(&showcase.GetTransform(), false);
            model.SetActive(false);
            lists[set].emplace_back(&model);
        }
    }
    showcase.AddComponentWith<game::frontend::AnimMainCtrl>([&](game::frontend::AnimMainCtrl& a) {
        a.list1 = lists[0];
        a.list2 = lists[1];
    });
    // The parent is hidden as well as each model, so a model is seen only when both it and the
    // showcase have been activated.
    showcase.SetActive(false);
    return showcase.GetTransform();
}

// The front end's interface root, kept across loads (a later menu's copy removes itself): the
// saved heroes, the screens and popups with their managers, the music and sound player, the
// loader into the city, the showcase and the hero shop's stage.
void BuildFrontEnd(engine::Scene&) {
    engine::GameObject& root = engine::GameObject::Create("UIManager");
    // The tables are read first because the showcase below makes its models from them. Each is
    // read separately, so one missing file does not affect the other two.
    auto& data = root.AddComponentWith<game::frontend::DataManager>([](game::frontend::DataManager& d) {
        ReadTable("Frontend/HeroesFirstSet", d.dataSO[0]);
        ReadTable("Frontend/HeroesSecondSet", d.dataSO[1]);
        ReadTable("Frontend/HeroShop", d.dataTransformerShopSO);
    });
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas("FrontEndCanvas", 10);
    canvas.GetTransform().SetParent(&root.GetTransform(), false);
    engine::GameObject& layer = canvas.GetGameObject();

    // Showcase and stage are built before the screens that take references to them. They hang
    // under the root beside the canvas, so they share the root's lifetime.
    engine::Transform& showcase = BuildShowcase(root, data);
    engine::GameObject& stage = engine::GameObject::Create("ShopStage");
    stage.GetTransform().SetParent(&root.GetTransform(), false);
    stage.SetActive(false);

    auto& screens = root.AddComponent<game::frontend::ScreenManager>();
    screens.Screens.emplace_back(&BuildMainMenuScreen(layer, showcase));
    screens.Screens.emplace_back(&BuildShopScreen(layer, stage.GetTransform()));
    engine::GameObject& missions =
        engine::UiFactory::CreateRect("SelectMissionScreen", layer, {0, 0}, {0, 0}).GetGameObject();
    missions.SetActive(false);
    screens.Screens.emplace_back(&missions.AddComponent<game::frontend::SelectMissionScreen>());

    auto& popups = root.AddComponent<game::frontend::PopupManager>();
    popups.parentInCanvas = &layer.GetTransform();
    // One variable serves both popups. The daily popup's board is stored in its component before
    // the second PopupObject call replaces the pointer; moving that call up would give both popups
    // the settings board.
    engine::Transform* board = nullptr;
    engine::GameObject& daily = PopupObject("DailyRewardPopup", layer, board);
    popups.Popups.emplace_back(&daily.AddComponentWith<game::frontend::DailyRewardPopup>(
        [&](game::frontend::DailyRewardPopup& p) { p.boardInfo = board; }));
    engine::GameObject& settings = PopupObject("SettingPopup", layer, board);
    // From here the board is the settings popup's. The buttons are its children, so they move and
    // scale with it.
    engine::GameObject& boardObject = board->GetGameObject();
    engine::Button& close = engine::UiFactory::CreateButton("SettingCloseButton", boardObject, {400, 250}, {90, 90});
    engine::Button& rate = engine::UiFactory::CreateButton("SettingRateButton", boardObject, {0, -220}, {260, 90});
    popups.Popups.emplace_back(
        &settings.AddComponentWith<game::frontend::SettingPopup>([&](game::frontend::SettingPopup& p) {
            p.boardInfo = board;
            p.btnClose = &close;
            p.btnRateUs = &rate;
        }));

    MenuAudioTable clips;
    ReadTable("Frontend/MenuAudio", clips);
    engine::GameObject& audio = engine::GameObject::Create("UIAudio");
    audio.GetTransform().SetParent(&root.GetTransform(), false);
    engine::GameObject& effects = engine::GameObject::Create("SoundEffects");
    effects.GetTransform().SetParent(&audio.GetTransform(), false);
    engine::GameObject& music = engine::GameObject::Create("Music");
    music.GetTransform().SetParent(&audio.GetTransform(), false);
    // Effects and music get separate sources, so that one can be played, stopped or set without
    // touching the other. Neither starts by itself.
    auto& effectSource = effects.AddComponent<engine::AudioSource>();
    effectSource.playOnAwake = false;
    auto& musicSource = music.AddComponent<engine::AudioSource>();
    musicSource.playOnAwake = false;
    auto& player = audio.AddComponentWith<game::frontend::UIAudioManager>([&](game::frontend::UIAudioManager& a) {
        a.musics = MixerClips(clips.musics);
        a.soundEffects = MixerClips(clips.soundEffects);
        a.soundEffectAudioSource = &effectSource;
        a.musicAudioSource = &musicSource;
    });

    engine::GameObject& start = engine::GameObject::Create("StartGame");
    start.GetTransform().SetParent(&root.GetTransform(), false);
    auto& controller = start.AddComponentWith<game::core::LoadSceneController>([](game::core::LoadSceneController& c) {
        c.SceneToLoad = game::core::Constants::Scenes::Game;
        // Fetches the kept loading canvas, or creates it if no builder has asked for it yet. It is
        // not a child of this root, so it survives even when a later menu's copy of the root is
        // removed.
        c.Loader = &LoadingCanvas();
        c.Delay = 0.5f;
    });

    // Added last because it ties together the screens, popups, audio and start controller made
    // above. The level map later finds the start controller through this component.
    root.AddComponentWith<game::frontend::UIManager>([&](game::frontend::UIManager& ui) {
        ui.screenManager = &screens;
        ui.popupManager = &popups;
        ui.audioManager = &player;
        ui.loadSceneController = &controller;
        ui.canvasScaler = canvas.GetGameObject().GetComponent<engine::CanvasScaler>();
    });
}

// One node of the level map: a button with its selection border and level number. The
// node has no animator: the menu has no state machine for it, and the border marks the choice.
game::interface::ExtraMissionUI& LevelNode(int number, engine::GameObject& map) {
    // Nodes are numbered from 1, giving LevelNode1, LevelNode2 and so on. All are created at the
    // same spot with an empty label; the panel that receives them has to supply position and
    // number.
    const std::string name = "LevelNode" + std::to_string(number);
    engine::Button& button = engine::UiFactory::CreateButton(name, map, {0, 0}, {120, 120});
    engine::GameObject& node = button.GetGameObject();
    engine::Image& border = engine::UiFactory::CreateImage("SelectedBorder", node, {0, 0}, {150, 150});
    // The border is 150 wide over a 120 button, so as a raycast target it would take touches meant
    // for the button and widen the tap area by 15 on each side.
    border.raycastTarget = false;
    engine::Text& level = Label("LevelNumber", node, "", {0, 0});
    return node.AddComponentWith<game::interface::ExtraMissionUI>([&](game::interface::ExtraMissionUI& ui) {
        ui.btn = &button;
        ui.selectedBorder = &border;
        ui.levelNumber = &level;
    });
}

// The extra-mission level map in the menu, under the front end's screens; its missions start
// through the front end's loader. Built after the ladder, whose missions and rewards it shows.
void BuildLevelMap(engine::Scene&) {
    // The root kept from an earlier menu, else this menu's own (it claims itself once the scene
    // is built, after the parts).
    game::frontend::UIManager* ui = game::frontend::UIManager::InstanceOrNull();
    // The search is only a fallback. In a later menu two managers exist for a while, the kept one
    // and this menu's copy, and a search could return the copy that is about to go, along with its
    // start controller.
    if (ui == nullptr) ui = engine::FindObjectOfType<game::frontend::UIManager>();
    game::core::LoadSceneController* controller = ui != nullptr ? ui->loadSceneController.Get() : nullptr;
    // The map is still built without a controller, only with an empty reference, so the error in
    // the log is the sign that its missions have nothing to start through.
    if (controller == nullptr) engine::Log::Error("menu: no start-game controller for the level map");
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas("LevelMap");
    engine::GameObject& map = canvas.GetGameObject();
    auto& line = map.AddComponent<engine::LineRenderer>();
    // Points are given in the map object's own space, where the nodes also sit, so the line
    // follows the canvas when it is moved or scaled.
    line.useWorldSpace = false;
    std::vector<game::interface::ExtraMissionUI*> nodes;
    // The panel's page size decides how many nodes there are, and they are added in ascending
    // order, so the node at index 0 is LevelNode1. The pointers stay valid after the loop because
    // the nodes belong to their objects, not to this vector.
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
    // All four parts are filed under the name the constants give for the menu scene, so they are
    // built for that scene alone.
    const std::string menu = game::core::Constants::SceneName(game::core::Constants::Scenes::Menu);
    // The three manager parts do not rely on each other's order: the scene switcher and the front
    // end both go through LoadingCanvas, which creates the canvas on first use, and the services
    // use neither.
    parts.Add(menu, PartOrder::Managers, "menu", BuildMenu);
    parts.Add(menu, PartOrder::Managers, "services", BuildServices);
    parts.Add(menu, PartOrder::Managers, "front end", BuildFrontEnd);
    // The level map needs a UIManager, which the front end creates, so it must be built after the
    // manager parts. In an earlier stage of a first menu it would find none and log the error.
    parts.Add(menu, PartOrder::Interface, "level map", BuildLevelMap);
}

}  // namespace content
