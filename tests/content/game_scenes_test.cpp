/*
 * Plays the game headlessly through its real scenes and checks that what the content places is
 * present, wired together and working. The fixture owns a world and a log capture. Its tests load
 * the menu, usually go on into the city, step the world by frames, and then look at live objects
 * or tap widgets. Waiting is counted in steps, 60 to a second of play, so a check holds only after
 * enough steps for the start-up, fade or timer before it. Saved state has to be written before the
 * menu is loaded, and placement is checked by counting live components against two tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include <cmath>
#include "ads/mediation/ads_helper.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/controls.h"
#include "camera_controls/input/controls_panel_manager.h"
#include "camera_controls/input/cutscene_panel.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/look_controls_switcher.h"
#include "camera_controls/input/shoot_rope.h"
#include "camera_controls/input/sprint_button.h"
#include "camera_controls/input/third_person_input.h"
#include "camera_controls/input/touch_pad.h"
#include "city/factions/factions_manager.h"
#include "city/traffic/traffic_manager.h"
#include "combat/weapons/choose_weapon_panel.h"
#include "combat/weapons/weapon_controller.h"
#include "content/content.h"
#include "core/audio/audio_manager.h"
#include "core/audio/background_music.h"
#include "core/audio/point_sound_manager.h"
#include "core/audio/radio_manager.h"
#include "core/audio/sound_manager.h"
#include "core/audio/underwater_effect.h"
#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "core/pools/pool_names.h"
#include "core/quality/quality_manager.h"
#include "core/quality/waiting_panel_controller.h"
#include "core/scenes/async_scene_loader.h"
#include "core/scenes/black_screen_show.h"
#include "core/scenes/constants.h"
#include "core/scenes/cutscene_manager.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/game_master.h"
#include "core/scenes/load_scene_controller.h"
#include "core/scenes/switch_scene_manager.h"
#include "core/utilities/main_thread_executer.h"
#include "core/world/pdo_manager.h"
#include "core/world/sector_manager.h"
#include "core/world/stash_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/pooling/spawn_pool.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/scene_system.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scripted_input.h"
#include "engine/ui/text.h"
#include "frontend/menu/data_manager.h"
#include "frontend/menu/main_menu_screen.h"
#include "frontend/ui/ui_manager.h"
#include "interface/extra_missions/extra_mission_panel.h"
#include "interface/helpful_ads/free_money_manager.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/hud/ui_game.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/marks/ui_mark_manager.h"
#include "interface/minimap/mini_map.h"
#include "interface/panels/level_up_panel.h"
#include "interface/panels/universal_yes_no_panel.h"
#include "items_shop/combo/combo_manager.h"
#include "items_shop/garage/garage_manager.h"
#include "items_shop/interactive/interactive_panel_container.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/loadout.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/pickups/quest_pick_up.h"
#include "items_shop/sales/sales_manager.h"
#include "items_shop/shop/shop_manager.h"
#include "items_shop/stuff/stuff_helper.h"
#include "items_shop/stuff/stuff_manager.h"
#include "missions/extra/extra_missions_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_defense_point.h"
#include "missions/quests/qwest_profile.h"
#include "missions/quests/qwest_start.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/tasks.h"
#include "player/body/cheat_manager.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_killer.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/upgrade_manager.h"
#include "services/sdk/sdk_manager.h"
#include "tests/support/menu_steps.h"
#include "vehicles/models/drivable_car.h"

namespace content {
namespace {

using game::core::Constants;

// Counts components and not objects, so two of a kind on one object give 2. A component already
// being destroyed is left out, because a duplicate that is removing itself may still hang on its
// object for a moment.
template <class T>
int Count() {
    int n = 0;
    engine::World::Current().ForEachObject([&](engine::GameObject& g) {
        for (T* c : g.GetComponents<T>()) {
            if (!c->IsDestroying()) ++n;
        }
    });
    return n;
}

// The on-foot look pad, once: the flying panels have look pads of their own.
int OnFootLookPads() {
    // Filters by the object name "LookPad" before looking for the component. A plain Count of
    // TouchPad would give 3 in the city, which does not fit a table that expects 1 of each.
    int n = 0;
    engine::World::Current().ForEachObject([&](engine::GameObject& g) {
        if (g.Name() != "LookPad") return;
        for (auto* c : g.GetComponents<game::camera_controls::TouchPad>()) {
            if (!c->IsDestroying()) ++n;
        }
    });
    return n;
}

// The game from its menu into the city, as the program plays it.
class GameScenes : public ::testing::Test {
protected:
    // Both members exist before the body runs, so the log capture is already open while the
    // content is registered.
    GameScenes() : world(Options()) { Register(world); }

    // Static because it is called from the initializer list, when no member of the fixture has
    // been built yet.
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = DataDirectory();
        return options;
    }

    // Steps until the scene is the active one, then a while longer so that its start-up has run.
    bool StepInto(Constants::Scenes scene, int settleFrames) {
        const std::string name = Constants::SceneName(scene);
        // Gives up after 1200 steps, 20 seconds of play, and returns false so that a scene that
        // never arrives fails the test and does not hang it. The world is stepped before the scene
        // is looked at, so at least one frame passes even when the wanted scene is already active.
        for (int frame = 0; frame < 60 * 20; ++frame) {
            world.Step();
            engine::Scene* active = world.scenes.GetActiveScene();
            if (active != nullptr && active->Name() == name) {
                world.Step(settleFrames);
                return true;
            }
        }
        return false;
    }

    // From the menu into the city in free play, as a player taps his way there.
    bool EnterCity() {
        // The load is only asked for here; the shared menu steps carry on from it. If they fail,
        // the result is false and the four seconds of settling are skipped. Tests that need the
        // city's very first frame must not come through this method.
        engine::SceneManager::LoadScene(Constants::SceneName(Constants::Scenes::Menu));
        if (!tests::PlayFreeFromMenu(world)) return false;
        world.Step(60 * 4);
        return true;
    }

    // The world is declared before the log, so it is built first and destroyed last.
    engine::World world;
    engine::LogCapture log;
};

// Pairs a printable name with a plain function pointer. Each instance of Count is a different
// function with the same signature, which lets one loop check components of unrelated types and
// name the one that failed.
struct Placed {
    const char* name;
    int (*count)();
};

// Made once for the whole run, whichever scene comes first.
constexpr Placed kPersistent[] = {
    {"PlayerInfoManager", Count<game::player::PlayerInfoManager>},
    {"BackgroundMusic", Count<game::core::BackgroundMusic>},
    {"AsyncSceneLoader", Count<game::core::AsyncSceneLoader>},
    {"MainThreadExecuter", Count<game::core::MainThreadExecuter>},
    {"UIManager", Count<game::frontend::UIManager>},
    {"DataManager", Count<game::frontend::DataManager>},
    {"SDKManager", Count<game::services::SDKManager>},
    {"AdsHelper", Count<game::ads::AdsHelper>},
};

// The city's own, once each.
constexpr Placed kCity[] = {
    {"GameManager", Count<game::core::GameManager>},
    {"SwitchSceneManager", Count<game::core::SwitchSceneManager>},
    {"LevelManager", Count<game::player::LevelManager>},
    {"FactionsManager", Count<game::city::FactionsManager>},
    {"TrafficManager", Count<game::city::TrafficManager>},
    {"PoolManager", Count<game::core::PoolManager>},
    {"PDOManager", Count<game::core::PDOManager>},
    {"SectorManager", Count<game::core::SectorManager>},
    {"StashManager", Count<game::core::StashManager>},
    {"QualityManager", Count<game::core::QualityManager>},
    {"WaitingPanelController", Count<game::core::WaitingPanelController>},
    {"AudioManager", Count<game::core::AudioManager>},
    {"PointSoundManager", Count<game::core::PointSoundManager>},
    {"RadioManager", Count<game::core::RadioManager>},
    {"UnderwaterEffect", Count<game::core::UnderwaterEffect>},
    {"BlackScreenShow", Count<game::core::BlackScreenShow>},
    {"UIGame", Count<game::interface::UIGame>},
    {"InGameLogManager", Count<game::interface::InGameLogManager>},
    {"LevelUpPanel", Count<game::interface::LevelUpPanel>},
    {"CameraManager", Count<game::camera_controls::CameraManager>},
    {"InputManager", Count<game::camera_controls::InputManager>},
    {"ThirdPersonInput", Count<game::camera_controls::ThirdPersonInput>},
    {"TouchPad", OnFootLookPads},
    {"JoyPad", Count<game::camera_controls::JoyPad>},
    {"LookControlsSwitcher", Count<game::camera_controls::LookControlsSwitcher>},
    {"SprintButton", Count<game::camera_controls::SprintButton>},
    {"ShootRope", Count<game::camera_controls::ShootRope>},
    {"PlayerManager", Count<game::player::PlayerManager>},
    {"Player", Count<game::player::Player>},
    {"PlayerDieManager", Count<game::player::PlayerDieManager>},
    {"HelpfullAdsManager", Count<game::interface::HelpfullAdsManager>},
    {"UniversalYesNoPanel", Count<game::interface::UniversalYesNoPanel>},
    {"UpgradeManager", Count<game::player::UpgradeManager>},
    {"ChooseWeaponPanel", Count<game::combat::ChooseWeaponPanel>},
    {"CutsceneManager", Count<game::core::CutsceneManager>},
    {"CutscenePanel", Count<game::camera_controls::CutscenePanel>},
    {"GameEventManager", Count<game::missions::GameEventManager>},
    {"QwestTimerManager", Count<game::missions::QwestTimerManager>},
    {"ComboManager", Count<game::items_shop::ComboManager>},
    {"MiniMap", Count<game::interface::MiniMap>},
    {"FreeMoneyManager", Count<game::interface::FreeMoneyManager>},
};

// One walk through the freshly entered city for everything the scene has to provide: single
// managers, the object names that code looks up, the references between managers and panels, and a
// quiet log.
TEST_F(GameScenes, TheCityPlacesEachManagerOnceUnderTheNamesLookedUp) {
    ASSERT_TRUE(EnterCity());
    // A count of 0 means the manager was not placed and 2 means a copy survived beside the first.
    // These are EXPECTs, so one run reports every wrong entry by name.
    for (const Placed& p : kPersistent) EXPECT_EQ(p.count(), 1) << p.name;
    for (const Placed& p : kCity) EXPECT_EQ(p.count(), 1) << p.name;
    EXPECT_EQ(Count<game::core::GameMaster>(), 1);
    // Three look pads: the one on foot, the tank's and the helicopter's.
    EXPECT_EQ(Count<game::camera_controls::TouchPad>(), 3);

    // The HUD root "UI" holds the canvas "Canvas", laid out for 1920 x 1080.
    engine::GameObject* ui = engine::GameObject::Find("UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->GetComponent<game::interface::UIGame>(), nullptr);
    // Looked up under the HUD root and not in the whole scene, so the test also fixes the parent
    // and child relation.
    engine::Transform* canvas = ui->GetTransform().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    auto* scaler = canvas->GetGameObject().GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1920, 1080));

    // The camera manager sits under the camera root "GameCamera", the input manager on its child
    // "CameraInput", where asking for the input manager finds it instead of making one.
    engine::GameObject* rig = engine::GameObject::Find("GameCamera");
    ASSERT_NE(rig, nullptr);
    EXPECT_NE(rig->GetComponentInChildren<game::camera_controls::CameraManager>(), nullptr);
    engine::Transform* input = rig->GetTransform().Find("CameraInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(&game::camera_controls::InputManager::Instance(),
              input->GetGameObject().GetComponent<game::camera_controls::InputManager>());

    // Managers are wired to the HUD's panels, which wait hidden until they are opened.
    auto* radio = engine::FindObjectOfType<game::core::RadioManager>();
    ASSERT_NE(radio, nullptr);
    // A reference tests true only when the content has filled it in. An empty one here means that
    // the scene data lost the link, even if the panel itself exists.
    EXPECT_TRUE(radio->RadioPanel);
    EXPECT_TRUE(radio->RadioLogoImage);
    EXPECT_TRUE(radio->RadioNameText);
    EXPECT_TRUE(game::player::LevelManager::Instance()->levelUpPanel);

    // The controls area holds a panel for each way of moving, the on-foot one open.
    auto* panels = game::camera_controls::ControlsPanelManager::Instance();
    ASSERT_NE(panels, nullptr);
    using game::camera_controls::ControlsType;
    // For each type the panel must exist, and its own active flag must equal "is this the on-foot
    // one". Character therefore expects true and the other eight expect false, which catches a
    // second open panel as well as a closed on-foot one.
    for (ControlsType type :
         {ControlsType::Character, ControlsType::Car, ControlsType::Moto, ControlsType::Bike, ControlsType::Tank,
          ControlsType::Copter, ControlsType::Mech, ControlsType::CarRobot, ControlsType::PlaneRobot}) {
        engine::Transform* panel = panels->GetControlPanel(type);
        ASSERT_NE(panel, nullptr) << static_cast<int>(type);
        EXPECT_EQ(panel->GetGameObject().ActiveSelf(), type == ControlsType::Character) << static_cast<int>(type);
    }

    // The explosions wait in their pool.
    const game::core::PoolConfig* blasts = game::core::PoolManager::Instance()->GetConfig("Explosion");
    ASSERT_NE(blasts, nullptr);
    // The pool's waiting objects are children of its wrapper, so the child count tells how many
    // explosions were prepared before any was used.
    EXPECT_EQ(blasts->Wrapper()->GetTransform().ChildCount(), 2);

    // These counts cover the time since the fixture was built, including registration and the
    // menu, not just the city. Any new warning along that way changes the count of 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // The one warning: a first start has no saved loadout yet.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Cant find saved loadout. Creating new one."));
}

// A profile that owns the pistol and the hero suit, with the suit worn and the
// pistol in slot 2: from the city's first frame the hero and its ragdoll wear them and the
// pistol is in its slot, through the shop's four managers and the garage bay.
TEST_F(GameScenes, TheSavedLoadoutIsWornAndArmedFromTheCitysFirstFrame) {
    namespace shop = game::items_shop;
    // Ownership is stored as parallel arrays of item ids and amounts: one of 8001, the pistol, and
    // one of 8201, the suit. The loadout below refers to the same ids, so the profile wears only
    // things it owns.
    game::core::BaseProfile::StoreArray(std::vector<int32_t>{8001, 8201}, shop::ShopManager::BIKeysArrayName);
    game::core::BaseProfile::StoreArray(std::vector<int32_t>{1, 1}, shop::ShopManager::BIValuesArrayName);
    shop::Loadout loadout = shop::Loadout::New();
    // The suit fills two skin slots, so its id is written to both the body and the arms.
    loadout.Skin["BodyID"] = 8201;
    loadout.Skin["ArmsID"] = 8201;
    loadout.Weapons["WeaponSlot2"] = 8001;
    shop::PlayerStoreProfile::SaveLoadout(loadout);
    engine::SceneManager::LoadScene(Constants::SceneName(Constants::Scenes::Menu));
    // EnterCity is not used here, as it would run four more seconds. A single step keeps the
    // checks at the first frame, where a loadout put on late would still show the default look.
    ASSERT_TRUE(tests::PlayFreeFromMenu(world));
    world.Step();

    EXPECT_EQ(Count<shop::ItemsManager>(), 1);
    EXPECT_EQ(Count<shop::ShopManager>(), 1);
    EXPECT_EQ(Count<shop::StuffManager>(), 1);
    EXPECT_EQ(Count<shop::SalesManager>(), 1);
    // This one is an ASSERT because the next two lines go through the garage manager's instance.
    ASSERT_EQ(Count<shop::GarageManager>(), 1);
    EXPECT_TRUE(shop::GarageManager::Instance()->mainRespawner);
    EXPECT_TRUE(shop::GarageManager::Instance()->GarageSensor);

    auto* players = game::player::PlayerManager::Instance();
    ASSERT_NE(players, nullptr);
    // The hero and its ragdoll have separate rigs, and both must be dressed, or the look would
    // change at the moment one replaces the other. The trace adds the rig's name to a failure,
    // since both passes run the same checks.
    for (shop::StuffHelper* rig : {players->DefaultStuffHelper.Get(), players->DefaultRagdollStuffHelper.Get()}) {
        ASSERT_NE(rig, nullptr);
        SCOPED_TRACE(rig->GetGameObject().Name());
        const engine::SkinnedMeshRenderer* body = rig->SlotRenderers.BodyRenderer.Get();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->mesh, "hero_suit");
        EXPECT_TRUE(body->Enabled());
        // The suit's second slot is drawn by its first.
        ASSERT_NE(rig->SlotRenderers.ArmsRenderer.Get(), nullptr);
        EXPECT_FALSE(rig->SlotRenderers.ArmsRenderer->Enabled());
        // Its bracers, once, at their first slot.
        ASSERT_NE(rig->LeftBraceletPlaceholder.Get(), nullptr);
        // One child on the left and none on the right shows that the pair was attached a single
        // time. Attaching it once per slot would put something under the right placeholder too.
        EXPECT_EQ(rig->LeftBraceletPlaceholder->ChildCount(), 1);
        EXPECT_EQ(rig->RightBraceletPlaceholder->ChildCount(), 0);
    }
    // The test itself writes only the body and arms ids, so the bracelet's id in this slot has to
    // come from dressing the hero or from the loadout's own defaults.
    EXPECT_EQ(shop::StuffManager::IDInSkinSlot(shop::SkinSlot::LeftBracelet), 8303);
    ASSERT_NE(players->DefaultWeaponController.Get(), nullptr);
    // Index 2 here answers to the key "WeaponSlot2" above, and the item id 8001 has become the
    // weapon called "Glock".
    EXPECT_EQ(players->DefaultWeaponController->WeaponSet.WeaponInSlot(2).name, "Glock");
}

// The city's root quests wait at their start points; their children wait for them.
TEST_F(GameScenes, TheCitysRootQuestsWaitAtTheirStartPoints) {
    // Builds the expected list from the quest tree itself, so adding a root quest to the content
    // needs no change to the comparison.
    ASSERT_TRUE(EnterCity());
    game::missions::GameEventManager* quests = game::missions::GameEventManager::Instance();
    ASSERT_NE(quests, nullptr);
    ASSERT_FALSE(quests->allQwests.empty());
    std::vector<game::missions::Qwest*> roots;
    for (const auto& q : quests->allQwests) {
        // The manager keeps ownership of its quests; the list holds plain pointers that are good
        // only as long as the world is.
        if (q->ParentQwest == nullptr) roots.push_back(q.get());
    }
    // Comparing vectors also compares order, so the available quests must come in the same order
    // as in allQwests.
    EXPECT_EQ(quests->availableQwests, roots);
    EXPECT_TRUE(quests->ActiveQwests.empty());
    // The call fills this array and returns how many start points are in use. The array has 16
    // places, so it must grow if the content ever gets more root quests than that.
    game::missions::QwestStart* found[16];
    const int placed = game::core::PoolManager::Instance()->GetItemInUse<game::missions::QwestStart>(found, 16);
    // Stops the test on a mismatch, before the loop reads entries on the strength of that number.
    ASSERT_EQ(placed, static_cast<int>(roots.size()));
    for (int i = 0; i < placed; ++i) {
        ASSERT_NE(found[i]->Qwest, nullptr);
        // The positions are compared exactly: a start point stands right on the quest's stored
        // position, with no tolerance for settling or dropping to the ground.
        EXPECT_EQ(found[i]->GetTransform().Position(), found[i]->Qwest->StartPosition) << found[i]->Qwest->Name;
    }
}

// What a quest's tasks ask the HUD and the hub for: the kinds of their screen marks and of the
// quest items they drop.
struct TaskWants : game::missions::QwestFieldVisitor {
    // Sets, because many tasks may ask for the same kind and each kind needs only one check.
    std::set<std::string> marks;
    std::set<game::missions::QwestPickupType> pickups;
    // The overload is chosen by the field's type, and the name then picks the fields that matter
    // among those of that type. A new mark field under another name has to be added here, or its
    // kinds go unchecked. The references are writable, but this visitor only reads.
    void Field(std::string_view name, std::string& value) override {
        if (name == "MarksTypeNPC" || name == "MarksTypePickUp" || name == "markVisualType") marks.insert(value);
    }
    void Field(std::string_view name, game::missions::QwestPickupType& value) override {
        if (name == "PickupType") pickups.insert(value);
    }
    // Fields of the remaining types are visited too and deliberately dropped.
    void Field(std::string_view, int32_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, engine::Vector3&) override {}
    void Field(std::string_view, engine::Quaternion&) override {}
    void Field(std::string_view, game::city::Faction&) override {}
    void Field(std::string_view, game::vehicles::VehicleList&) override {}
    void Field(std::string_view, game::vehicles::VehicleType&) override {}
    void Field(std::string_view, game::items_shop::WeaponNameList&) override {}
    void Field(std::string_view, game::missions::BaseTask*&) override {}
};

// Every mark kind the shipped quests' tasks name is in the HUD's mark list, and the hub has a
// template for every kind of quest item they drop.
TEST_F(GameScenes, TheShippedQuestsFindTheMarksAndItemsTheyAskFor) {
    ASSERT_TRUE(EnterCity());
    game::missions::GameEventManager* quests = game::missions::GameEventManager::Instance();
    ASSERT_NE(quests, nullptr);
    TaskWants wants;
    for (const auto& quest : quests->allQwests) {
        // Each task hands its stored fields to the same visitor, so the wishes of all quests
        // gather in one object.
        for (const auto& task : quest->TasksList) task->VisitStoredFields(wants);
    }
    // With no marks collected, the loop below would pass without checking anything. Renamed fields
    // would cause just that, so an empty set fails here.
    ASSERT_FALSE(wants.marks.empty());
    auto* marks = engine::FindObjectOfType<game::interface::UIMarkManager>(true);
    ASSERT_NE(marks, nullptr);
    // The lookup gives an index into the mark list, and a negative one means the kind is not
    // there.
    for (const std::string& kind : wants.marks) EXPECT_GE(marks->m_MarksData.GetIndexByType(kind), 0) << kind;
    std::set<game::missions::QwestPickupType> made;
    for (const engine::Prefab& prefab : quests->questPickUps) {
        // The hub's list gives only prefab names, while the kind is stored on the component
        // inside. Each prefab is therefore instantiated once to read it, and one without a
        // QuestPickUp adds nothing to the set.
        engine::GameObject* item = world.prefabs.Instantiate(prefab.name);
        ASSERT_NE(item, nullptr) << prefab.name;
        if (auto* pickup = item->GetComponent<game::items_shop::QuestPickUp>()) made.insert(pickup->type);
    }
    for (game::missions::QwestPickupType kind : wants.pickups)
        EXPECT_TRUE(made.contains(kind)) << static_cast<int>(kind);
}

// "Hold the line": the hero comes to its start point, is taken to the quay, holds it for its
// three waves and is paid.
TEST_F(GameScenes, HoldTheLineTakesTheHeroToTheQuayAndPaysWhenHeHasHeldIt) {
    // Plays one quest from end to end in game time. The hero is only moved to the start point; the
    // quest itself has to do the rest, from the ride to the quay to the payment.
    ASSERT_TRUE(EnterCity());
    auto* quests = game::missions::GameEventManager::Instance();
    ASSERT_NE(quests, nullptr);
    game::missions::Qwest* hold = nullptr;
    for (const auto& q : quests->allQwests) {
        if (q->Name == "HoldTheLine") hold = q.get();
    }
    ASSERT_NE(hold, nullptr);
    // The quest is expected to open with the teleport and end with the defense. If its tasks are
    // reordered, a cast gives null and the asserts below stop the test before either pointer is
    // used.
    auto* toTheQuay = dynamic_cast<game::missions::TeleportPlayerToPositionTask*>(hold->TasksList.front().get());
    auto* defense = dynamic_cast<game::missions::DefenseTask*>(hold->TasksList.back().get());
    ASSERT_NE(toTheQuay, nullptr);
    ASSERT_NE(defense, nullptr);
    const game::player::Player* hero = game::player::PlayerManager::Instance()->Player.Get();
    ASSERT_NE(hero, nullptr);
    // Arriving at the start point is what sets the quest going. Within the next three seconds it
    // must have started, finished the teleport task and moved on to the defense.
    ASSERT_TRUE(game::player::PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(hold->StartPosition));
    world.Step(60 * 3);
    ASSERT_EQ(hold->currentTask, defense);
    EXPECT_LT(glm::distance(hero->GetTransform().Position(), toTheQuay->targetPosition), 2.0f);
    // Read while the defense is still running, so that the later difference is the quest's reward
    // alone.
    const int money = game::player::PlayerInfoManager::Money();

    // The length comes from the task's wave count and the shared wave length, so retuning either
    // one keeps the test in time. For three waves of length W it is 1.5 + 3W seconds.
    const float held =
        1.5f + static_cast<float>(defense->RequiredWaves) * game::missions::QwestDefensePoint::WaveLength;
    // The three seconds already run since the teleport are taken off, so this ends about `held`
    // seconds after it. The defense must still be on at that point and over four seconds later,
    // which pins the finish from both sides.
    world.Step(static_cast<int>(held * 60) - 60 * 3);
    EXPECT_EQ(hold->currentTask, defense);
    world.Step(60 * 4);
    // No current task is left once the last one in the quest's list has ended.
    EXPECT_EQ(hold->currentTask, nullptr);
    EXPECT_TRUE(game::missions::QwestProfile::QwestStatus().contains("HoldTheLine"));
    // The VIP share is worked out from the base reward and added to it, the way the payment is
    // expected to be made. A reward of 100 with a VIP amount of 20 would have to raise the money
    // by 120.
    const int paid = hold->Rewards.MoneyReward + game::player::PlayerInfoManager::Instance()->GetVipAmount(
                                                     game::player::PlayerInfoType::Money, hold->Rewards.MoneyReward);
    EXPECT_EQ(game::player::PlayerInfoManager::Money(), money + paid);
    const auto& lines = game::interface::InGameLogManager::Instance()->Queued();
    // Counts the exact line, so a quest that completed twice would fail with 2. The log shows the
    // quest's title, while the profile above uses its name, "HoldTheLine".
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "'Hold the line' complete!"), 1);
}

// Cars taken from the pools while the city is built get the inertia of their box (their
// colliders are not live yet then) and stand on their wheels.
TEST_F(GameScenes, TheCitysCarsStandOnTheirWheelsWithTheInertiaOfTheirBox) {
    ASSERT_TRUE(EnterCity());
    const auto cars = engine::FindObjectsOfType<game::vehicles::DrivableCar>();
    ASSERT_FALSE(cars.empty());
    for (game::vehicles::DrivableCar* car : cars) {
        // The tensor is read from the rigidbody after the city has settled, so it is the value the
        // car really drives with.
        const engine::Vector3 inertia = car->MainRigidbody()->InertiaTensor();
        // The smallest of the three axes is tested, since a single tiny one is enough to make a
        // car spin wildly. The printed z position tells which car failed.
        EXPECT_GT(std::min({inertia.x, inertia.y, inertia.z}), 100.0f) << car->GetTransform().Position().z;
        EXPECT_NEAR(car->GetTransform().Position().y, 0, 0.1f) << car->GetTransform().Position().z;
        // An up vector with y above 0.99 allows a tilt of about 8 degrees, so a car on its side or
        // its roof fails while one resting on its springs passes.
        EXPECT_GT(car->GetTransform().Up().y, 0.99f);
    }
}

// Strikes one body twenty times and compares the number of blood instances before and after.
// Spawned and waiting ones are added together, because a returned splash moves from one count to
// the other while the sum grows only when a new instance is made.
TEST_F(GameScenes, TheBloodOfHitsGoesBackToItsPoolSoThatAFightReusesAFewSplashes) {
    ASSERT_TRUE(EnterCity());
    engine::SpawnPool* pool = engine::SpawnPools::Get(game::core::kToiletNodePool);
    ASSERT_NE(pool, nullptr);
    const int kept = pool->SpawnedCount("Blood") + pool->DespawnedCount("Blood");
    game::player::HitEntity& body = engine::GameObject::Create("struck").AddComponent<game::player::HitEntity>();
    body.HitEffect = game::player::HitEffectType::Blood;
    for (int hit = 0; hit < 20; ++hit) {
        body.SpecifficEffect({0, 1, 0});
        // One second between hits leaves a splash time to finish and go back, so the next hit can
        // take the same one again.
        world.Step(60);
    }
    EXPECT_EQ(pool->SpawnedCount("Blood"), 0);
    // With 2 instances at the start there must still be 2 at the end; with none, exactly 1 may
    // have been made for all twenty hits.
    EXPECT_EQ(pool->SpawnedCount("Blood") + pool->DespawnedCount("Blood"), std::max(kept, 1));
}

// Checks links that show up only at rare moments of play, such as dying or a cutscene, where a
// reference lost from the content would otherwise go unnoticed.
TEST_F(GameScenes, TheDeathScreenBarsAndPanelsAreWiredAndTheDebugAidsStayOutOfAShippedBuild) {
    ASSERT_TRUE(EnterCity());
    auto* deaths = game::player::PlayerDieManager::Instance();
    ASSERT_NE(deaths, nullptr);
    EXPECT_TRUE(deaths->HospitalRessurectPoint);
    EXPECT_TRUE(deaths->PoliceRessurectPoint);
    ASSERT_EQ(deaths->Ports.size(), 3u);
    for (const auto& port : deaths->Ports) EXPECT_GT(port->Position().z, 160);  // along the quay
    EXPECT_TRUE(deaths->Links.MenuManager);
    EXPECT_TRUE(deaths->Links.DeadPanel);
    EXPECT_TRUE(deaths->Links.BlackScreen);
    EXPECT_TRUE(deaths->Links.DeadMessageText);
    EXPECT_NE(deaths->OnPlayerDieEvent, nullptr);
    // The revive offer is looked up by type, so it must be registered with the ads manager and not
    // merely exist in the scene.
    EXPECT_NE(
        game::interface::HelpfullAdsManager::Instance()->GetAdsByType(game::interface::HelpfullAdsType::Ressurect),
        nullptr);

    const game::player::Player* hero = game::player::PlayerManager::Instance()->Player.Get();
    ASSERT_NE(hero, nullptr);
    // The stats are taken by address, so the loop reads the hero's live values and not copies.
    for (const game::player::CharacterStat* stat : {&hero->Health, &hero->Armor(), &hero->stats.stamina}) {
        ASSERT_TRUE(stat->StatDisplay) << stat->Name;
        // A bar shows the whole part of its stat: 87.6 must read 87, not 88.
        EXPECT_EQ(stat->StatDisplay->Current(), std::trunc(stat->Current)) << stat->Name;
    }

    const auto* cutscene = engine::FindObjectOfType<game::core::CutsceneManager>(true);
    ASSERT_NE(cutscene, nullptr);
    ASSERT_EQ(cutscene->Scenes.size(), 2u);
    EXPECT_EQ(cutscene->Scenes[0].Scenes.size(), 2u);
    // Entering the city must not start the cutscene machinery; it is placed and filled, but still
    // waiting.
    EXPECT_FALSE(cutscene->Inited());
    EXPECT_NE(game::camera_controls::CutscenePanel::Instance(), nullptr);

    // These three must be absent, the reverse of the other checks here: neither debug component
    // nor the button may be in the city.
    EXPECT_EQ(Count<game::player::PlayerKiller>(), 0);
    EXPECT_EQ(Count<game::player::CheatManager>(), 0);
    EXPECT_EQ(engine::GameObject::Find("KillButton"), nullptr);
}

// Goes city, menu, city. Both scenes bring their own objects on each load, so the second visit is
// where a kept manager could be doubled or replaced.
TEST_F(GameScenes, BackInTheCityTheKeptManagersAreTheFirstOnesAndNoCopyStays) {
    ASSERT_TRUE(EnterCity());
    // A Ref can be asked later whether its object still lives, which a plain pointer cannot tell.
    // Further down it must be alive and still be the instance.
    engine::Ref<game::player::PlayerInfoManager> wallet(game::player::PlayerInfoManager::Instance());
    engine::Ref<game::core::BackgroundMusic> music(game::core::BackgroundMusic::Instance());
    // An amount that is easy to recognise after the round trip.
    game::player::PlayerInfoManager::SetMoney(700);

    // Home from the pause panel: paused, game sounds muted.
    game::interface::UIGame* hud = game::interface::UIGame::Instance();
    ASSERT_NE(hud, nullptr);
    // Pause comes first, so that leaving has a stopped clock and muted sounds to undo.
    hud->Pause();
    hud->ExitInMenu();
    ASSERT_TRUE(StepInto(Constants::Scenes::Menu, 1));
    // Back in the menu the player chooses: free play again.
    world.Step(60 * 2);
    ASSERT_NE(world.scenes.GetActiveScene(), nullptr);
    EXPECT_EQ(world.scenes.GetActiveScene()->Name(), "Menu");
    engine::GameObject* start = engine::GameObject::Find("StartGame");
    ASSERT_NE(start, nullptr);
    // Uses the play button's loader directly, without a tap, since only the second load matters
    // here.
    start->GetComponent<game::core::LoadSceneController>()->Load();
    ASSERT_TRUE(StepInto(Constants::Scenes::Game, 60 * 4));

    // The same tables as on the first visit: the kept managers must not have gained a copy, and
    // the city's own must have been placed anew, once each.
    for (const Placed& p : kPersistent) EXPECT_EQ(p.count(), 1) << p.name;
    for (const Placed& p : kCity) EXPECT_EQ(p.count(), 1) << p.name;
    ASSERT_TRUE(wallet);
    EXPECT_EQ(game::player::PlayerInfoManager::Instance(), wallet.Get());
    EXPECT_EQ(game::player::PlayerInfoManager::Money(), 700);
    ASSERT_TRUE(music);
    EXPECT_EQ(game::core::BackgroundMusic::Instance(), music.Get());
    // The new city plays with its sounds on.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(game::core::SoundManager::instance().GameSoundMuted());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Left from the pause panel, the city gives play and its sounds back, holds half a second of real
// time, and the menu it loads shows its main menu again behind the loader's sequence.
TEST_F(GameScenes, LeavingForTheMenuByThePausePanelBringsTheMainMenuBackWithPlayRunning) {
    // Drives the way out with taps on the named widgets, so the buttons' wiring is tested along
    // with the exit itself.
    ASSERT_TRUE(EnterCity());
    auto& input = engine::ScriptedInput::Current();
    ASSERT_TRUE(input.TapWidget("PauseButton"));
    world.Step(3);
    // Confirms that the pause took hold; without it, the later check for a time scale of 1 would
    // prove nothing.
    ASSERT_EQ(engine::Time::TimeScale(), 0);
    // Measured on the real clock, because game time stands still while the scale is 0.
    const float realBefore = engine::Time::RealtimeSinceStartup();
    ASSERT_TRUE(input.TapWidget("HomeButton"));
    world.Step(2);
    // Only two steps were run, far less than half a second of frames, so the time must have been
    // spent in the exit's own wait.
    EXPECT_GE(engine::Time::RealtimeSinceStartup() - realBefore, 0.5f);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(game::core::SoundManager::instance().GameSoundMuted());
    // Four seconds let the loader's sequence play out before the main menu is expected to show.
    ASSERT_TRUE(StepInto(Constants::Scenes::Menu, 60 * 4));
    auto* screen = engine::FindObjectOfType<game::frontend::MainMenuScreen>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_EQ(world.scenes.GetActiveScene()->Name(), Constants::SceneName(Constants::Scenes::Menu));
}

// Follows one level-up from the gained experience to the end of its effect, through the real claim
// button.
TEST_F(GameScenes, ALevelUpPanelClosesFromItsButtonAndTheEffectPlaysOnTheHero) {
    ASSERT_TRUE(EnterCity());
    // The panel is checked with no step in between, so it has to open, and stop the clock, within
    // this call.
    game::player::LevelManager::Instance()->AddExperience(1100, false);
    auto* levelUp = engine::FindObjectOfType<game::interface::LevelUpPanel>(true);
    ASSERT_NE(levelUp, nullptr);
    engine::GameObject* panel = &levelUp->GetGameObject();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    ASSERT_TRUE(engine::ScriptedInput::Current().TapWidget("ClaimButton"));
    // A few steps let the tap reach the button and the panel close, although the time scale was 0
    // when the tap was made.
    world.Step(3);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    engine::GameObject* effect = engine::GameObject::Find("LevelUpEffect");
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->ActiveInHierarchy());
    // The effect hangs on the hero's own transform, so it moves along with him while it plays.
    EXPECT_EQ(effect->GetTransform().Parent(), &game::player::PlayerManager::Instance()->Player->GetTransform());
    world.Step(60 * 3);
    // It is switched off after three seconds and not destroyed, which is why the pointer found
    // earlier can still be asked.
    EXPECT_FALSE(effect->ActiveSelf());
}

// Raises only the shared teleport flag and moves nobody, so the cover is tested apart from the
// teleport.
TEST_F(GameScenes, ATeleportIsCoveredByTheBlackScreenUntilItFades) {
    ASSERT_TRUE(EnterCity());
    auto* keeper = engine::FindObjectOfType<game::core::BlackScreenShow>();
    ASSERT_NE(keeper, nullptr);
    ASSERT_TRUE(keeper->BlackScreen);
    engine::GameObject* cover = &keeper->BlackScreen->GetGameObject();
    EXPECT_FALSE(cover->ActiveSelf());
    // TeleportState hands out a reference, so this writes the very flag that announces a teleport.
    game::items_shop::InteractivePanelContainer::TeleportState() = true;
    world.Step(2);
    EXPECT_TRUE(cover->ActiveInHierarchy());
    // The test never clears the flag or touches the screen again: within five seconds the cover
    // must be gone without further help.
    world.Step(60 * 5);
    EXPECT_FALSE(cover->ActiveSelf());
}

// A thumb pressed anywhere on the fire control keeps the aim ring where it pressed: resting
// there turns nothing, and a thumb moved off it turns by its offset from the ring.
TEST_F(GameScenes, TheAimRingStaysWhereTheFireControlIsPressed) {
    ASSERT_TRUE(EnterCity());
    engine::GameObject* fire = engine::GameObject::Find("Fire");
    ASSERT_NE(fire, nullptr);
    engine::Transform* base = fire->GetTransform().Find("Base");
    ASSERT_NE(base, nullptr);
    engine::Vector2 centre;
    // The centre comes back through the second argument, and the result is false if there is no
    // such widget to press.
    ASSERT_TRUE(engine::ScriptedInput::WidgetCenter("Fire", centre));
    engine::ScriptedInput& script = world.Module<engine::ScriptedInput>();
    int finger = 1;
    // One press in the middle and two well off it, up to the left and down to the right. A ring
    // that snapped to the control's centre would pass the first and fail the other two.
    for (const engine::Vector2 press :
         {centre, centre + engine::Vector2(-150, 120), centre + engine::Vector2(100, -60)}) {
        script.Press(press, finger);
        world.Step(3);
        EXPECT_NEAR(base->Position().x, press.x, 1e-3f) << press.x << "," << press.y;
        EXPECT_NEAR(base->Position().y, press.y, 1e-3f) << press.x << "," << press.y;
        // Exactly zero, not nearly: a resting thumb must give no input at all, or the view would
        // creep.
        EXPECT_EQ(game::camera_controls::Controls::GetAxis("Horizontal_R"), 0.0f);
        EXPECT_EQ(game::camera_controls::Controls::GetAxis("Vertical_R"), 0.0f);
        // 30 px up of the ring's 100 px range, at the city's 0.005 per full push.
        script.Drag(press, press + engine::Vector2(0, 30), 2, finger);
        world.Step(6);
        EXPECT_NEAR(base->Position().y, press.y, 1e-3f);
        EXPECT_EQ(game::camera_controls::Controls::GetAxis("Horizontal_R"), 0.0f);
        // 30 of 100 px is 0.3 of a full push, and times 0.005 that gives 0.0015. The tolerance is
        // kept far below that, so a missing scale cannot slip through.
        EXPECT_NEAR(game::camera_controls::Controls::GetAxis("Vertical_R"), 0.3f * 0.005f, 1e-6f);
        // The next press uses a new finger number, so nothing held for the last one can carry
        // over.
        script.Release(finger++);
        world.Step(2);
    }
}

// The menu's level map starts a mission through the play button's own loader.
TEST_F(GameScenes, TheMenusLevelMapStartsAMissionThroughTheMenusLoader) {
    // Stays in the menu and stops as soon as the load has been scheduled, without entering the
    // mission.
    engine::SceneManager::LoadScene(Constants::SceneName(Constants::Scenes::Menu));
    ASSERT_TRUE(StepInto(Constants::Scenes::Menu, 2));
    auto* map = engine::FindObjectOfType<game::interface::ExtraMissionPanel>(true);
    ASSERT_NE(map, nullptr);
    engine::GameObject* start = engine::GameObject::Find("StartGame");
    ASSERT_NE(start, nullptr);
    auto* loader = start->GetComponent<game::core::LoadSceneController>();
    // Compared by pointer: the map must use the very loader that sits on the play button, not
    // another of the same kind.
    EXPECT_EQ(map->loadSceneController.Get(), loader);
    ASSERT_EQ(map->uiMissions.size(), 5u);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with "Level 1: " whatever title follows.
    EXPECT_EQ(map->info.txtQuest.Get()->GetText().rfind("Level 1: ", 0), 0u);
    engine::GameObject* first = engine::GameObject::Find("LevelNode1");
    ASSERT_NE(first, nullptr);
    first->GetComponent<engine::Button>()->Submit();
    // Node names count from 1 and levels from 0, so "LevelNode1" selects level 0, the same number
    // that ends the logged event below.
    EXPECT_EQ(game::missions::ExtraMissionsManager::Instance()->GetSelectedLevel(), 0);
    // No step has run since the button was submitted, so the delayed load must still be pending.
    // The world must not be stepped before this check.
    EXPECT_TRUE(loader->IsInvoking("DelayLoad"));
    EXPECT_TRUE(log.Contains("click_play_extra_mission_0"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace content
