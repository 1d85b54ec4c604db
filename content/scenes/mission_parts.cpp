/*
 * Builds the boss missions for two scenes. In the game scene, BuildMissions registers the prefab
 * templates, then makes the mission manager, then the HUD windows, in that order, because the
 * windows copy the events the manager was given. The manager and the view controller have no
 * direct link: they work on the same mission list and variables, which both ask for by name, and
 * the manager's events reach the controller through listeners. Button clicks go to the controller.
 * The arena scene gets only walls round the roof, placed from the same RoofCentre that positions
 * the mission's landing and boss.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/prefabs/boss_prefabs.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_assets.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "core/utilities/game_event.h"
#include "core/utilities/game_event_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/types.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "missions/bosses/boss_view.h"
#include "missions/bosses/defeat_mission_view.h"
#include "missions/bosses/mission_config_base.h"
#include "missions/bosses/mission_list.h"
#include "missions/bosses/mission_manager.h"
#include "missions/bosses/mission_manager_variables.h"
#include "missions/bosses/mission_reward.h"
#include "missions/bosses/mission_view_controller.h"
#include "missions/bosses/reward_view.h"
#include "missions/bosses/start_mission_view.h"
#include "missions/bosses/trigger_point.h"
#include "missions/quests/game_event_manager.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"

namespace content {
namespace {

using game::missions::MissionManager;
using game::missions::MissionViewController;

// Each name is both the key in the prefab registry and the name of the objects made from it. The
// manager and the view controller refer to the templates by these names alone.
constexpr const char* kMarkTemplate = "MissionMapMark";
constexpr const char* kTriggerTemplate = "MissionStartTrigger";
constexpr const char* kRewardLineTemplate = "MissionRewardLine";
// The arena: the flat roof of the south-west corner block, walled in, loaded over the city. The
// roof lies in the city's navigation mesh, so the boss walks it as soon as it lands.
constexpr const char* kArenaScene = "BossArenaRoof";
constexpr float kRoofSize = CityBlockSize;

// The centre of the corner block lies half a street and then half a block past the centre line of
// street 0. With a block of 40 and a street of 10, for example, that is 25 units on. The block is
// on the diagonal, so one value serves for x and z.
engine::Vector3 RoofCentre() {
    const float centre = StreetCentre(0) + (CityBlockSize + CityStreetWidth) / 2;
    // The height is written out here, not asked of the city's layout. If the block's height
    // changes, this number has to follow, or the landing, the boss and the parapet end up off the
    // roof.
    return {centre, 12, centre};  // the block's height: 12 + ((0 * 7 + 0 * 13) % 5) * 8
}

void RegisterMissionPrefabs(engine::World& world) {
    // The three templates are registered together, so finding the first one stands for all of them
    // and a repeated call for the same world does nothing. A template added to this set belongs
    // after this check.
    if (world.prefabs.Has(kMarkTemplate)) return;
    world.prefabs.Register(kMarkTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kMarkTemplate);
        g.AddComponent<game::interface::MarkForMiniMap>().ShowIcon();
        return g;
    });
    world.prefabs.Register(kTriggerTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kTriggerTemplate);
        auto& sphere = g.AddComponent<engine::SphereCollider>();
        // As a trigger the sphere reports a body that enters it without blocking it, so the player
        // can walk into the start point. The mark is reached within 2 units of its centre.
        sphere.SetRadius(2);
        sphere.SetIsTrigger(true);
        g.AddComponent<game::missions::TriggerPoint>();
        return g;
    });
    world.prefabs.Register(kRewardLineTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kRewardLineTemplate);
        g.AddComponent<engine::RectTransform>().SetSizeDelta({600, 70});
        auto& line = g.AddComponent<game::missions::RewardView>();
        // In the line's 600 units, the icon covers -280 to -220 and the label -200 to 280, which
        // leaves a gap of 20 between them and 20 at either end.
        line.m_Icon.Reset(&engine::UiFactory::CreateImage("Icon", g, {-250, 0}, {60, 60}));
        line.m_Label.Reset(&engine::UiFactory::CreateText("Label", g, "", {40, 0}, {480, 60}));
        return g;
    });
}

// The title is shown as given and is not made from the amount, so a caller that changes one has to
// change the other, as with 2000 and "2000 money".
std::shared_ptr<game::missions::SimpleReward> Reward(game::player::PlayerInfoType type, int amount, const char* sprite,
                                                     const char* title) {
    auto reward = std::make_shared<game::missions::SimpleReward>();
    reward->rewardType = type;
    reward->amount = amount;
    reward->icon = sprite;
    reward->title = title;
    return reward;
}

// The city's missions: one boss on the roof, offered on the northern street by the third port.
std::shared_ptr<game::missions::MissionList> Missions(engine::World& world) {
    // The list is built in the callback and asked for by name, because both the manager and the
    // view controller call this function and have to work on the same missions.
    return SceneAssets::Of(world).Named<game::missions::MissionList>("MissionList", [] {
        auto list = std::make_shared<game::missions::MissionList>();
        auto roof = std::make_shared<game::missions::SimpleMission>();
        roof->missionId = "mission_roof_boss";
        roof->title = "Roof Brute";
        roof->definition = "A brute has taken the roof of the south-west block.";
        roof->objective = "Defeat the brute";
        roof->icon = "MissionRoofIcon";
        // The arena part is registered under this same constant. The mission's scene name and the
        // part's have to match, or the arena loads without its walls.
        roof->sceneName = kArenaScene;
        roof->startPosition.position = {108, 0, 162};
        const engine::Vector3 roofAt = RoofCentre();
        // The landing is 10 units south of the centre and the boss 8 units north of it, so 18
        // units separate them at the start. The extra 0.1 puts the player just above the roof and
        // not in its surface.
        roof->teleportPosition.position = roofAt + engine::Vector3(0, 0.1f, -10);
        // The exit is 4 units in x and 8 in z from the start point, about 8.9 in all. That is well
        // outside the start trigger's radius of 2, so a player put down here is not standing in
        // it.
        roof->exitPosition.position = {112, 0, 170};
        roof->bossSpawnPosition.position = roofAt + engine::Vector3(0, 0, 8);
        // The first component is w, as the identity rotation used for the level points shows, so
        // this is a half turn about the y axis.
        roof->bossSpawnPosition.rotation = engine::Quaternion(0, 0, 1, 0);  // facing the player's landing
        // The four points form a rectangle round the centre, 20 wide and 16 deep; the southern
        // pair at -6 stays 4 units short of the player's landing line at -10. Writing out the
        // first pair gives the compiler the type for the plain braces after it.
        for (auto [x, z] : {std::pair{-10.0f, 10.0f}, {10.0f, 10.0f}, {10.0f, -6.0f}, {-10.0f, -6.0f}}) {
            roof->m_LevelPoints.push_back({roofAt + engine::Vector3(x, 0, z), engine::Quaternion(1, 0, 0, 0)});
        }
        roof->bossObject = {kBossPrefab};
        roof->m_MarkMapConfig.icon = "MissionMarkIcon";
        roof->m_MarkMapConfig.arrowIcon = "MissionMarkArrow";
        roof->m_MarkMapConfig.iconColor = {1, 0.3f, 0.2f, 1};
        roof->m_RewardList = {Reward(game::player::PlayerInfoType::Money, 2000, "MoneyIcon", "2000 money"),
                              Reward(game::player::PlayerInfoType::Gems, 10, "GemIcon", "10 gems")};
        // The mission comes from make_shared and not from the engine, so OnEnable is called by
        // hand. It comes after the fields are filled and before the mission joins the list.
        roof->OnEnable();
        list->Add(roof);
        return list;
    });
}

// The manager and the view controller both receive this object, which gives them common state
// without either holding the other. As with the mission, OnEnable is called by hand on the new
// object.
std::shared_ptr<game::missions::MissionManagerVariables> Variables(engine::World& world) {
    return SceneAssets::Of(world).Named<game::missions::MissionManagerVariables>("MissionManagerVariables", [] {
        auto variables = std::make_shared<game::missions::MissionManagerVariables>();
        variables->OnEnable();
        return variables;
    });
}

// A parapet around the roof keeps the fight on it.
void BuildArena(engine::Scene&) {
    // The arena object stands at the roof's centre, so the walls below are given as offsets from
    // it.
    const engine::Vector3 centre = RoofCentre();
    engine::GameObject& arena = engine::GameObject::Create("BossArena");
    arena.GetTransform().SetPosition(centre);
    const float half = kRoofSize / 2;
    // Each wall is 1.5 high and centred at 0.75, so its foot is level with the roof. It is 0.5
    // thick and centred on the edge, with 0.25 over the roof and 0.25 beyond it. The walls are
    // colliders only; nothing here draws them.
    for (auto [name, at, size] :
         {std::tuple{"ParapetNorth", engine::Vector3(0, 0.75f, half), engine::Vector3(kRoofSize, 1.5f, 0.5f)},
          std::tuple{"ParapetSouth", engine::Vector3(0, 0.75f, -half), engine::Vector3(kRoofSize, 1.5f, 0.5f)},
          std::tuple{"ParapetEast", engine::Vector3(half, 0.75f, 0), engine::Vector3(0.5f, 1.5f, kRoofSize)},
          std::tuple{"ParapetWest", engine::Vector3(-half, 0.75f, 0), engine::Vector3(0.5f, 1.5f, kRoofSize)}}) {
        engine::GameObject& wall = engine::GameObject::Create(name);
        // The parent is set first, so that the position that follows counts from the roof's centre
        // and not from the world's origin.
        wall.GetTransform().SetParent(&arena.GetTransform(), false);
        wall.GetTransform().SetLocalPosition(at);
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
    }
}

// The manager with its five events, the start points' holders, the teleport platform, and the
// player's death bound to the defeat.
MissionManager* BuildManager(engine::World& world) {
    engine::GameObject& holder = engine::GameObject::Create("MissionManager");
    engine::GameObject& triggers = engine::GameObject::Create("MissionStartTriggers");
    engine::GameObject& marks = engine::GameObject::Create("MissionMapMarks");
    engine::GameObject& platform = engine::GameObject::Create("MissionTeleportPlatform");
    platform.AddComponent<engine::BoxCollider>().SetSize({4, 0.2f, 4});
    // The platform has not been given a place yet. Left active, its 4 by 4 collider would stand in
    // the city where new objects start.
    platform.SetActive(false);
    auto* hero = engine::FindObjectOfType<game::player::Player>(true);
    // A missing hero is only logged: the manager is still built, with its player position left
    // unset.
    if (hero == nullptr) engine::Log::Warning("missions: no hero for the start triggers to watch");
    auto& manager = holder.AddComponentWith<MissionManager>([&](MissionManager& m) {
        // BuildWindows copies these five shared pointers into its listeners. They have to exist
        // before it runs, and replacing one afterwards would leave its listener on the old event.
        m.OnMissionSelected = std::make_shared<game::core::GameEvent>();
        m.OnMissionComplete = std::make_shared<game::core::GameEvent>();
        m.OnMissionDefeate = std::make_shared<game::core::GameEvent>();
        m.OnMissionStarted = std::make_shared<game::core::GameEvent>();
        m.OnMissionEnded = std::make_shared<game::core::GameEvent>();
        m.m_MarkObject = {kMarkTemplate};
        m.m_TriggerPointObject = {kTriggerTemplate};
        m.m_TriggerHolder.Reset(&triggers.GetTransform());
        m.m_MarkHolder.Reset(&marks.GetTransform());
        m.m_MissionsConfigs = Missions(world);
        m.m_Variables = Variables(world);
        m.m_TeleportPlatform.Reset(&platform.GetTransform());
        if (hero != nullptr) m.m_PlayerPosition.Reset(&hero->GetTransform());
    });
    // The callbacks below hold this Ref and not a plain reference, so that they can tell when the
    // manager has gone and then do nothing.
    engine::Ref<MissionManager> ref(&manager);
    // The quests start no spontaneous quest while a mission runs.
    if (auto* quests = engine::FindObjectOfType<game::missions::GameEventManager>(true)) {
        quests->MissionManager = ref;
    }
    if (auto* deaths = engine::FindObjectOfType<game::player::PlayerDieManager>(true)) {
        // The handle from Join is kept with the manager, which owns the binding from then on. The
        // event's float argument plays no part in ending the mission.
        manager.m_SceneBindings.push_back(deaths->PlayerDiedEvent.Join([ref](float) {
            if (MissionManager* m = ref.Get()) m->UserDieHadler();
        }));
    } else {
        engine::Log::Warning("missions: no death manager; a death will not end a mission");
    }
    return &manager;
}

engine::GameObject& Window(const char* name, engine::GameObject& parent) {
    engine::Image& image = engine::UiFactory::CreateImage(name, parent);
    engine::RectTransform& rect = engine::RectTransform::Of(image.GetGameObject());
    // The anchors sit on the parent's opposite corners, so a size delta of zero means exactly as
    // large as the parent, whatever the screen's size.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    image.color = {0, 0, 0, 0.75f};
    return image.GetGameObject();
}

// A template, because the start and defeat views are filled through fields of the same names; any
// view with these four fields will do. From the top, the icon covers y 450 to 310, the title 305
// to 235, the definition 225 to 135 and the objective 130 to 70, so a taller text would run into
// its neighbour.
template <class View>
View& Texts(View& view, engine::GameObject& window) {
    view.m_Icon.Reset(&engine::UiFactory::CreateImage("MissionIcon", window, {0, 380}, {140, 140}));
    view.m_TitleLabel.Reset(&engine::UiFactory::CreateText("MissionTitle", window, "", {0, 270}, {900, 70}));
    view.m_DefinitionLabel.Reset(&engine::UiFactory::CreateText("MissionDefinition", window, "", {0, 180}, {1000, 90}));
    view.m_ObjectiveLabel.Reset(&engine::UiFactory::CreateText("MissionObjective", window, "", {0, 100}, {900, 60}));
    return view;
}

// The windows on the HUD, wired to the manager's events and buttons.
void BuildWindows(MissionManager& manager, engine::World& world) {
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    if (game == nullptr) {
        // Without the HUD there are no windows and no view controller, so the manager's events
        // have no listeners from here.
        engine::Log::Error("missions: no HUD for the mission windows");
        return;
    }
    engine::GameObject& startWindow = Window("StartMissionWindow", *game);
    auto& start = Texts(startWindow.AddComponent<game::missions::StartMissionView>(), startWindow);
    engine::GameObject& rewards =
        engine::UiFactory::CreateRect("MissionRewards", startWindow, {0, -80}, {600, 220}).GetGameObject();
    // The layout group stacks the reward lines. At 70 units each, the roof mission's two rewards
    // take 140 of the holder's 220 before any spacing.
    rewards.AddComponent<engine::VerticalLayoutGroup>();
    start.m_RewardHolder.Reset(&rewards.GetTransform());
    engine::Button& accept =
        engine::UiFactory::CreateButton("AcceptMissionButton", startWindow, {-220, -380}, {320, 110});
    engine::Button& decline =
        engine::UiFactory::CreateButton("DeclineMissionButton", startWindow, {220, -380}, {320, 110});

    engine::GameObject& wait = Window("MissionWaitPanel", *game);
    engine::UiFactory::CreateText("MissionWaitText", wait, "Loading the mission...", {0, 0}, {800, 80});

    engine::GameObject& barObject =
        engine::UiFactory::CreateRect("BossHpBar", *game, {0, 470}, {700, 90}).GetGameObject();
    auto& bar = barObject.AddComponent<game::missions::BossView>();
    // The bar's contents hang from this inner holder so that the shake can move them while the
    // outer object keeps its place on the HUD.
    engine::GameObject& shaking =
        engine::UiFactory::CreateRect("BossHpHolder", barObject, {0, 0}, {700, 90}).GetGameObject();
    bar.m_Holder.Reset(&shaking.GetTransform());
    bar.m_Icon.Reset(&engine::UiFactory::CreateImage("BossIcon", shaking, {-310, 0}, {70, 70}));
    bar.m_Label.Reset(&engine::UiFactory::CreateText("BossName", shaking, "", {40, 25}, {560, 36}));
    engine::Image& back = engine::UiFactory::CreateImage("BossHpBack", shaking, {40, -15}, {560, 30});
    back.color = {0, 0, 0, 0.5f};
    // The bar only displays, so its images let touches through to whatever lies beneath.
    back.raycastTarget = false;
    engine::Image& fill = engine::UiFactory::CreateImage("BossHpFill", back.GetGameObject(), {0, 0}, {560, 30});
    fill.color = {0.8f, 0.1f, 0.1f, 1};
    fill.raycastTarget = false;
    auto& slider = back.GetGameObject().AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    slider.fillRect.Reset(&engine::RectTransform::Of(fill.GetGameObject()));
    bar.m_Slider.Reset(&slider);
    // A short sideways jolt that settles.
    bar.m_ShakePower = 8;
    bar.m_ShakeSpeed = 4;
    // Both curves start and end at 0, so the bar comes back to its place after a shake. The
    // sideways curve peaks at 1 and the vertical one at 0.4.
    bar.m_OffsetX.keys = {{0, 0}, {0.15f, 1}, {0.4f, -0.8f}, {0.65f, 0.5f}, {1, 0}};
    bar.m_OffsetY.keys = {{0, 0}, {0.25f, 0.4f}, {0.5f, -0.3f}, {1, 0}};

    engine::GameObject& done = Window("MissionCompletePanel", *game);
    engine::UiFactory::CreateText("MissionCompleteText", done, "MISSION COMPLETE", {0, 0}, {900, 100});

    engine::GameObject& defeatWindow = Window("DefeatMissionWindow", *game);
    auto& defeat = Texts(defeatWindow.AddComponent<game::missions::DefeatMissionView>(), defeatWindow);
    engine::Button& retry =
        engine::UiFactory::CreateButton("RetryMissionButton", defeatWindow, {-220, -380}, {320, 110});
    engine::Button& close =
        engine::UiFactory::CreateButton("CloseDefeatMissionButton", defeatWindow, {220, -380}, {320, 110});
    // The windows are hidden only once their contents are built. For the boss bar it is the outer
    // object that is switched off, not the holder that shakes.
    for (engine::GameObject* g : {&startWindow, &wait, &barObject, &done, &defeatWindow}) g->SetActive(false);

    // The controller has an object of its own, which stays active, so that it can hear the events
    // while its windows are hidden.
    engine::GameObject& controller = engine::GameObject::Create("MissionViewController");
    auto& view = controller.AddComponentWith<MissionViewController>([&](MissionViewController& v) {
        v.m_Manager = Variables(world);
        v.m_MissionList = Missions(world);
        v.m_StartMissionView.Reset(&start);
        v.m_DefeatMissionView.Reset(&defeat);
        v.m_WaitPanel.Reset(&wait);
        v.m_CompletePanel.Reset(&done);
        v.m_BossHpBar.Reset(&bar);
        v.m_RewardViewObject = {kRewardLineTemplate};
    });
    engine::Ref<MissionViewController> viewRef(&view);
    auto bind = [&](engine::Button& button, void (MissionViewController::*handler)()) {
        // The listener outlives this function, so it takes copies of the Ref and the method
        // pointer and nothing local by reference.
        button.onClick.AddListener([viewRef, handler] {
            if (MissionViewController* v = viewRef.Get()) (v->*handler)();
        });
    };
    bind(accept, &MissionViewController::Confirm);
    bind(decline, &MissionViewController::Reject);
    bind(retry, &MissionViewController::ConfirmRestartMission);
    bind(close, &MissionViewController::RejectRestartMission);
    for (auto [event, handler] : {std::pair{manager.OnMissionSelected, &MissionViewController::MissionSelectedHandler},
                                  std::pair{manager.OnMissionStarted, &MissionViewController::MissionStartHandler},
                                  std::pair{manager.OnMissionComplete, &MissionViewController::MissionCompleteHandler},
                                  std::pair{manager.OnMissionEnded, &MissionViewController::MissionEndHandler},
                                  std::pair{manager.OnMissionDefeate, &MissionViewController::MissionDefeatHandler}}) {
        // Each event gets its own listener component on the controller's object, and the pair's
        // handler is joined to that listener's response. A new manager event needs another pair
        // here to reach the windows.
        auto& listener = controller.AddComponentWith<game::core::GameEventListener>(
            [event](game::core::GameEventListener& l) { l.Event = event; });
        view.m_SceneBindings.push_back(listener.Response.Join([viewRef, handler] {
            if (MissionViewController* v = viewRef.Get()) (v->*handler)();
        }));
    }
}

void BuildMissions(engine::Scene&) {
    engine::World& world = engine::World::Current();
    RegisterMissionPrefabs(world);
    if (MissionManager* manager = BuildManager(world)) BuildWindows(*manager, world);
}

}  // namespace

void RegisterMissionParts(SceneParts& parts) {
    // BuildManager searches for the hero, the quests and the death manager, and BuildWindows for
    // the HUD, so this part has to run after the ones that make them.
    parts.Add(game::core::Constants::SceneName(game::core::Constants::Scenes::Game), PartOrder::Dressing, "missions",
              BuildMissions);
    parts.Add(kArenaScene, PartOrder::City, "boss arena", BuildArena);
}

}  // namespace content
