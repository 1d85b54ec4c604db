#include "missions/quests/game_event_manager.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/marks/ui_mark_manager.h"
#include "interface/minimap/mark_for_mini_map.h"
#include "items_shop/combo/combo_manager.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/pickups/quest_pick_up.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_defense_point.h"
#include "missions/quests/qwest_point.h"
#include "missions/quests/qwest_profile.h"
#include "missions/quests/qwest_run.h"
#include "missions/quests/qwest_start.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/qwest_vehicle_point.h"
#include "player/body/hit_entity.h"
#include "player/body/player_manager.h"
#include "player/movement/character_sensor.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::missions {
namespace {

// A root quest (reach a point, then another; 100 money) with one child quest.
const char* kQuestText = R"([
  {"$id":"1","Name":"Q1","QwestTitle":"First","MMMarkId":-1,"StartPosition":{"x":20,"y":0,"z":0},
   "Rewards":{"MoneyReward":100},
   "TasksList":[
     {"$id":"2","$type":"Game.GlobalComponent.Qwest.ReachPointTask","TaskText":"Go",
      "PointPosition":{"x":40,"y":0,"z":0},
      "NextTask":{"$id":"3","$type":"Game.GlobalComponent.Qwest.ReachPointTask","TaskText":"Back",
                  "PointPosition":{"x":0,"y":0,"z":40}}},
     {"$ref":"3"}],
   "QwestTree":[{"$id":"4","Name":"Q2","QwestTitle":"Second","MMMarkId":-1,"ParentQwest":{"$ref":"1"},
                 "StartPosition":{"x":-40,"y":0,"z":0},"TasksList":[]}]},
  {"$ref":"4"}
])";

// Records every event its quest hands it.
class HearingTask : public BaseTask {
public:
    void GetIntoVehicleEvent(vehicles::DrivableVehicle*) override {
        ++heard;
        if (onHear) onHear();
    }
    int heard = 0;
    std::function<void()> onHear;
};

engine::GameObject& TriggerSphere(const char* name, float radius) {
    engine::GameObject& g = engine::GameObject::Create(name);
    auto& sphere = g.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(true);
    return g;
}

// The pools with the four quest point templates and a phone pickup, the message log, and the
// hero's sensor standing far from everything.
struct QuestWorld {
    engine::World world;
    interface::InGameLogManager* log = nullptr;
    engine::GameObject* hero = nullptr;

    QuestWorld() {
        world.prefabs.Register("QwestStart", []() -> engine::GameObject& {
            engine::GameObject& g = TriggerSphere("QwestStart", 1);
            g.AddComponent<QwestStart>();
            return g;
        });
        world.prefabs.Register("QwestPoint", []() -> engine::GameObject& {
            engine::GameObject& g = TriggerSphere("QwestPoint", 1);
            g.AddComponent<QwestPoint>();
            return g;
        });
        world.prefabs.Register("QwestVehiclePoint", []() -> engine::GameObject& {
            engine::GameObject& g = TriggerSphere("QwestVehiclePoint", 1);
            g.AddComponent<QwestVehiclePoint>();
            return g;
        });
        world.prefabs.Register("QwestDefensePoint", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("QwestDefensePoint");
            g.AddComponent<QwestDefensePoint>();
            return g;
        });
        world.prefabs.Register("Phone", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Phone");
            g.AddComponent<items_shop::QuestPickUp>().type = QwestPickupType::Phone;
            return g;
        });
        engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        log = &engine::GameObject::Create("Log").AddComponent<interface::InGameLogManager>();
        // As on the rig: the sensor is a trigger child of the moving body.
        hero = &engine::GameObject::Create("Hero");
        hero->GetTransform().SetPosition({-500, 0, -500});
        hero->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        engine::GameObject& sensor = TriggerSphere("CharacterSensor", 1.5f);
        sensor.GetTransform().SetParent(&hero->GetTransform(), false);
        sensor.AddComponent<player::CharacterSensor>();
    }

    GameEventManager& Manager(const std::string& text = "") {
        GameEventManager& m =
            engine::GameObject::Create("Quests").AddComponentWith<GameEventManager>([&](GameEventManager& q) {
                q.SerializedQwests = text;
                q.QwestStartPrefab = {"QwestStart"};
                q.QwestPointPrefab = {"QwestPoint"};
                q.QwestVehiclePointPrefab = {"QwestVehiclePoint"};
                q.qwestDefensePointPrefab = {"QwestDefensePoint"};
                q.questPickUps = {{"Phone"}};
            });
        world.Step();
        return m;
    }

    // A quest of the given tasks in order, placed and started.
    Qwest& Started(GameEventManager& m, std::vector<std::shared_ptr<BaseTask>> tasks, const std::string& name = "T") {
        auto qwest = std::make_shared<Qwest>();
        qwest->Name = name;
        qwest->QwestTitle = name;
        qwest->MMMarkId = -1;
        for (size_t i = 0; i + 1 < tasks.size(); ++i) {
            tasks[i]->NextTask = tasks[i + 1].get();
            tasks[i + 1]->PrevTask = tasks[i].get();
        }
        qwest->TasksList = std::move(tasks);
        m.allQwests.push_back(qwest);
        m.PlaceQuestOnMap(qwest.get());
        m.StartQwest(qwest.get());
        return *qwest;
    }

    void Walk(engine::Vector3 to) {
        hero->GetTransform().SetPosition(to);
        world.Step(3);
    }

    int Logged(const std::string& line) const {
        const auto& q = log->Queued();
        return static_cast<int>(std::count(q.begin(), q.end(), line));
    }

    template <class T>
    int InUse() const {
        T* found[8];
        return core::PoolManager::Instance()->GetItemInUse<T>(found, 8);
    }
};

bool Active(const GameEventManager& m, const Qwest& q) {
    return std::find(m.ActiveQwests.begin(), m.ActiveQwests.end(), &q) != m.ActiveQwests.end();
}
bool Available(const GameEventManager& m, const Qwest& q) {
    return std::find(m.availableQwests.begin(), m.availableQwests.end(), &q) != m.availableQwests.end();
}

TEST(QuestEventsTest, AQuestStartsAtItsPointAdvancesCompletesAndUnlocksItsChild) {
    QuestWorld w;
    GameEventManager& m = w.Manager(kQuestText);
    ASSERT_EQ(m.allQwests.size(), 2u);
    Qwest& root = *m.allQwests[0];
    Qwest& child = *m.allQwests[1];
    ASSERT_EQ(m.availableQwests, std::vector<Qwest*>{&root});
    ASSERT_EQ(w.InUse<QwestStart>(), 1);

    w.Walk(root.StartPosition);
    EXPECT_TRUE(Active(m, root));
    EXPECT_EQ(m.MarkedQwest, &root);
    EXPECT_EQ(w.InUse<QwestStart>(), 0);
    EXPECT_EQ(w.Logged("'First' starting."), 1);
    ASSERT_NE(GetQwestTarget(root), nullptr);
    EXPECT_EQ(GetQwestTarget(root)->Position(), engine::Vector3(40, 0, 0));

    w.Walk({40, 0, 0});
    EXPECT_EQ(GetQwestStatus(root), "First: Back");
    w.Walk({0, 0, 40});
    EXPECT_FALSE(Active(m, root));
    EXPECT_EQ(m.MarkedQwest, nullptr);
    EXPECT_EQ(w.Logged("'First' complete!"), 1);
    EXPECT_EQ(w.Logged("100 money"), 1);
    EXPECT_EQ(QwestProfile::QwestStatus(), (std::map<std::string, bool>{{"Q1", true}}));
    EXPECT_EQ(m.availableQwests, std::vector<Qwest*>{&child});
    EXPECT_EQ(w.InUse<QwestPoint>(), 0);
}

TEST(QuestEventsTest, CompletedQuestsStayDoneAndTheirChildrenWaitAtLoad) {
    QuestWorld w;
    QwestProfile::SetQwestStatus({{"Q1", true}});
    GameEventManager& m = w.Manager(kQuestText);
    ASSERT_EQ(m.allQwests.size(), 2u);
    EXPECT_EQ(m.availableQwests, std::vector<Qwest*>{m.allQwests[1].get()});
}

TEST(QuestEventsTest, AFailedQuestGoesBackToItsStartAndStartsAgainFromItsFirstTask) {
    QuestWorld w;
    GameEventManager& m = w.Manager(kQuestText);
    Qwest& root = *m.allQwests[0];
    w.Walk(root.StartPosition);
    w.Walk({40, 0, 0});
    ASSERT_EQ(root.currentTask, root.TasksList[1].get());

    m.QwestFailed(&root);
    EXPECT_FALSE(Active(m, root));
    EXPECT_TRUE(Available(m, root));
    EXPECT_EQ(w.Logged("'First' failed!"), 1);
    EXPECT_EQ(w.InUse<QwestPoint>(), 0);
    EXPECT_EQ(w.InUse<QwestStart>(), 1);
    m.QwestFailed(&root);
    EXPECT_EQ(w.Logged("'First' failed!"), 1);

    w.Walk({-500, 0, -500});
    w.Walk(root.StartPosition);
    EXPECT_EQ(root.currentTask, root.TasksList[0].get());
}

// A repeatable quest whose only task is done at once: it completes inside its own start, pays,
// and waits again where it started, with its map mark, for the hero to walk in anew (standing
// in its point does not replay it).
TEST(QuestEventsTest, ARepeatableQuestDoneInsideItsStartWaitsThereAgain) {
    QuestWorld w;
    engine::GameObject& marks = engine::GameObject::Create("MapMarks");
    engine::GameObject& markObject = engine::GameObject::Create("Mark0");
    markObject.GetTransform().SetParent(&marks.GetTransform(), false);
    auto& mark = markObject.AddComponent<interface::MarkForMiniMap>();
    GameEventManager& m =
        engine::GameObject::Create("Quests").AddComponentWith<GameEventManager>([&](GameEventManager& q) {
            q.SerializedQwests = R"([{"Name":"Again","QwestTitle":"Again","RepeatableQuest":true,"MMMarkId":0,
                "StartPosition":{"x":20,"y":0,"z":0},"Rewards":{"MoneyReward":100},
                "TasksList":[{"$type":"Game.GlobalComponent.Qwest.CounterTask","TaskText":"Once",
                              "TaskChecksCount":1}]}])";
            q.QwestStartPrefab = {"QwestStart"};
            q.MapMarksListTransform.Reset(&marks.GetTransform());
        });
    w.world.Step();
    ASSERT_EQ(m.allQwests.size(), 1u);
    Qwest& again = *m.allQwests[0];

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        w.Walk(again.StartPosition);
        w.world.Step(30);  // standing in the point
        EXPECT_EQ(w.Logged("'Again' complete!"), round);
        EXPECT_EQ(w.Logged("100 money"), round);
        EXPECT_FALSE(Active(m, again));
        EXPECT_EQ(m.availableQwests, std::vector<Qwest*>{&again});
        EXPECT_EQ(w.InUse<QwestStart>(), 1);
        EXPECT_TRUE(markObject.ActiveSelf());
        EXPECT_TRUE(mark.Drawing());
        w.Walk({-500, 0, -500});
    }
}

TEST(QuestEventsTest, EachTaskKindAdvancesOnlyOnItsOwnRule) {
    struct Case {
        const char* kind;
        std::function<std::shared_ptr<BaseTask>()> make;
        // Raises what the player does; the task is given for events that name it.
        std::function<void(GameEventManager&, BaseTask&)> act;
        bool completes;
    };
    auto car = [] { return &engine::GameObject::Create("Car").AddComponent<vehicles::DrivableVehicle>(); };
    auto item = [](int32_t id) {
        auto* i = &engine::GameObject::Create("Item").AddComponent<items_shop::GameItem>();
        i->ID = id;
        return i;
    };
    const std::vector<Case> cases = {
        {"plain task, any event", [] { return std::make_shared<BaseTask>(); },
         [&](GameEventManager& m, BaseTask& t) {
             m.Event.GetIntoVehicleEvent(car());
             m.Event.PointReachedEvent({}, &t);
             m.Event.DefenseCompleteEvent(&t);
         },
         false},
        {"reach, its own point", [] { return std::make_shared<ReachPointTask>(); },
         [](GameEventManager& m, BaseTask& t) { m.Event.PointReachedEvent({}, &t); }, true},
        {"reach, another task's point", [] { return std::make_shared<ReachPointTask>(); },
         [](GameEventManager& m, BaseTask&) { m.Event.PointReachedEvent({}, nullptr); }, false},
        {"drive, started on foot falls back (no previous task: done)",
         [] { return std::make_shared<DriveToPointTask>(); }, [](GameEventManager&, BaseTask&) {}, true},
        {"leave a car, started on foot falls back", [] { return std::make_shared<LeaveACarAtPointTask>(); },
         [](GameEventManager&, BaseTask&) {}, true},
        {"steal any car", [] { return std::make_shared<StealAVehicleTask>(); },
         [&](GameEventManager& m, BaseTask&) { m.Event.GetIntoVehicleEvent(car()); }, true},
        {"steal a tank, a car entered",
         [] {
             auto t = std::make_shared<StealAVehicleTask>();
             t->VehicleType = vehicles::VehicleType::Tank;
             return t;
         },
         [&](GameEventManager& m, BaseTask&) { m.Event.GetIntoVehicleEvent(car()); }, false},
        {"check a car, none summoned", [] { return std::make_shared<CheckAVehicleTast>(); },
         [&](GameEventManager& m, BaseTask&) { m.Event.GetIntoVehicleEvent(car()); }, false},
        {"buy item 7, bought 7",
         [] {
             auto t = std::make_shared<BuyGameItemTask>();
             t->ItemID = 7;
             return t;
         },
         [&](GameEventManager& m, BaseTask&) { m.Event.BuyItemEvent(item(7)); }, true},
        {"buy item 7, bought 8",
         [] {
             auto t = std::make_shared<BuyGameItemTask>();
             t->ItemID = 7;
             return t;
         },
         [&](GameEventManager& m, BaseTask&) { m.Event.BuyItemEvent(item(8)); }, false},
        {"defense of a wave, not yet held",
         [] {
             auto t = std::make_shared<DefenseTask>();
             t->RequiredWaves = 1;
             return t;
         },
         [](GameEventManager& m, BaseTask&) { engine::World::Current().Step(100); }, false},
        {"defense, its point ends it", [] { return std::make_shared<DefenseTask>(); },
         [](GameEventManager& m, BaseTask& t) { static_cast<DefenseTask&>(t).point->EndTask(); }, true},
        {"teleport without a player", [] { return std::make_shared<TeleportPlayerToPositionTask>(); },
         [](GameEventManager&, BaseTask&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QuestWorld w;
        GameEventManager& m = w.Manager();
        Qwest& q = w.Started(m, {c.make()});
        if (Active(m, q)) c.act(m, *q.TasksList[0]);
        EXPECT_EQ(!Active(m, q), c.completes);
    }
}

// A defense starts after its delay and is won when the hero has held out its last wave: then
// its point goes back to the pool and the quest moves on (here: completes and pays).
TEST(QuestEventsTest, ADefenseIsWonWhenItsLastWaveIsHeld) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto defense = std::make_shared<DefenseTask>();
    defense->RequiredWaves = 3;
    defense->HasBossWave = true;
    Qwest& q = w.Started(m, {defense});
    q.Rewards.MoneyReward = 100;
    QwestDefensePoint* point = defense->point;
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(w.InUse<QwestDefensePoint>(), 1);
    const float won = 1.5f + 3 * QwestDefensePoint::WaveLength;
    w.world.Step(static_cast<int>((won - 0.5f) * 60));
    EXPECT_TRUE(Active(m, q));
    EXPECT_EQ(point->waveCount, 2);
    w.world.Step(60);
    EXPECT_FALSE(Active(m, q));
    EXPECT_EQ(w.Logged("'T' complete!"), 1);
    EXPECT_EQ(w.Logged("100 money"), 1);
    EXPECT_EQ(defense->point, nullptr);
    EXPECT_EQ(w.InUse<QwestDefensePoint>(), 0);
}

// A defense given up (the quest failed) leaves no point behind, and a new start holds all its
// waves again.
TEST(QuestEventsTest, ADefenseStartsOverWithItsQuest) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto defense = std::make_shared<DefenseTask>();
    defense->RequiredWaves = 1;
    Qwest& q = w.Started(m, {defense});
    w.world.Step(60 * 20);
    m.QwestFailed(&q);
    EXPECT_EQ(w.InUse<QwestDefensePoint>(), 0);
    w.world.Step(60 * 20);
    m.StartQwest(&q);
    ASSERT_TRUE(Active(m, q));
    w.world.Step(60 * 30);
    EXPECT_TRUE(Active(m, q));
    w.world.Step(60 * 2);
    EXPECT_FALSE(Active(m, q));
}

// Another quest's countdown keeps every event from the defense's quest: a defense held out
// under it is won when the countdown is over, not lost.
TEST(QuestEventsTest, ADefenseHeldWhileAnotherQuestsCountdownRunsIsWonWhenTheCountdownEnds) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto defense = std::make_shared<DefenseTask>();
    defense->RequiredWaves = 1;
    Qwest& held = w.Started(m, {defense}, "Held");
    held.Rewards.MoneyReward = 100;
    auto timed = std::make_shared<Qwest>();
    timed->Name = timed->QwestTitle = "Timed";
    timed->MMMarkId = -1;
    timed->TimerValue = 600;
    timed->TasksList = {std::make_shared<BaseTask>()};
    m.allQwests.push_back(timed);
    m.PlaceQuestOnMap(timed.get());
    m.StartQwest(timed.get());
    ASSERT_EQ(m.CurrentTimeQwest, timed.get());

    w.world.Step(static_cast<int>((1.5f + QwestDefensePoint::WaveLength + 10) * 60));
    EXPECT_TRUE(Active(m, held));
    m.QwestFailed(timed.get());  // given up from the quest panel
    ASSERT_EQ(m.CurrentTimeQwest, nullptr);
    w.world.Step(2);
    EXPECT_FALSE(Active(m, held));
    EXPECT_EQ(w.Logged("'Held' complete!"), 1);
    EXPECT_EQ(w.Logged("100 money"), 1);
    EXPECT_EQ(w.InUse<QwestDefensePoint>(), 0);
}

TEST(QuestEventsTest, AMassacreCountsThePlayersKillsButNotVehicles) {
    QuestWorld w;
    // The hero's body is the default one (no other was put on).
    engine::GameObject::Create("Players").AddComponent<player::PlayerManager>();
    GameEventManager& m = w.Manager();
    auto massacre = std::make_shared<MassacreTask>();
    massacre->TaskText = "Kill them";
    Qwest& q = w.Started(m, {massacre});
    EXPECT_TRUE(m.MassacreTaskActive);
    auto& victim = engine::GameObject::Create("Victim").AddComponent<player::HitEntity>();
    auto& entities = player::EntityManager::Instance();
    for (int i = 0; i < 49; ++i) entities.PlayerKillEvent.Invoke(&victim);
    EXPECT_EQ(massacre->TaskStatus(), "Kill them\nKilled  49/50");
    EXPECT_EQ(GetQwestStatus(q), "T: Kill them\nKilled  49/50");
    entities.PlayerKillEvent.Invoke(&engine::GameObject::Create("Wreck").AddComponent<vehicles::VehicleStatus>());
    EXPECT_TRUE(Active(m, q));
    entities.PlayerKillEvent.Invoke(&victim);
    EXPECT_FALSE(Active(m, q));
    EXPECT_FALSE(m.MassacreTaskActive);
    EXPECT_EQ(massacre->currVictimsCount, 0);
}

TEST(QuestEventsTest, ACollectTaskDropsAnItemAtEveryTargetDeathAndCountsOnlyItsOwn) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto collect = std::make_shared<CollectItemsTask>();
    collect->InitialCountToCollect = 2;
    collect->TargetFaction = city::Faction::Gang;
    Qwest& q = w.Started(m, {collect});
    m.Event.NpcKilledEvent({5, 0, 5}, city::Faction::Gang, nullptr, nullptr);
    m.Event.NpcKilledEvent({5, 0, 5}, city::Faction::Police, nullptr, nullptr);
    EXPECT_EQ(w.InUse<items_shop::QuestPickUp>(), 1);
    m.Event.PickedQwestItemEvent({}, QwestPickupType::Phone, nullptr);
    m.Event.PickedQwestItemEvent({}, QwestPickupType::Case, collect.get());
    m.Event.PickedQwestItemEvent({}, QwestPickupType::Phone, collect.get());
    EXPECT_EQ(collect->TaskStatus(), "\nItem collected 1/2");
    m.Event.PickedQwestItemEvent({}, QwestPickupType::Phone, collect.get());
    EXPECT_FALSE(Active(m, q));
}

TEST(QuestEventsTest, EveryTargetDeathDropsAnItemEvenWithEarlierOnesStillLying) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto collect = std::make_shared<CollectItemsTask>();
    collect->InitialCountToCollect = 3;
    collect->TargetFaction = city::Faction::Gang;
    w.Started(m, {collect});
    for (int death = 1; death <= 3; ++death) {
        m.Event.NpcKilledEvent({5, 0, 5}, city::Faction::Gang, nullptr, nullptr);
        EXPECT_EQ(w.InUse<items_shop::QuestPickUp>(), death);
    }
}

TEST(QuestEventsTest, TakingADroppedItemNamesItAndCountsForItsTask) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto collect = std::make_shared<CollectItemsTask>();
    collect->InitialCountToCollect = 1;
    collect->TargetFaction = city::Faction::Gang;
    Qwest& q = w.Started(m, {collect});
    m.Event.NpcKilledEvent({5, 0, 5}, city::Faction::Gang, nullptr, nullptr);
    items_shop::QuestPickUp* dropped[1];
    ASSERT_EQ(core::PoolManager::Instance()->GetItemInUse<items_shop::QuestPickUp>(dropped, 1), 1);
    dropped[0]->TakePickUp();
    EXPECT_EQ(w.Logged("Phone"), 1);
    EXPECT_FALSE(Active(m, q));
    EXPECT_EQ(w.InUse<items_shop::QuestPickUp>(), 0);
}

TEST(QuestEventsTest, AComboNeedsExactlyItsCount) {
    struct Case {
        const char* what;
        std::vector<int32_t> multipliers;
        bool completes;
    };
    const std::vector<Case> cases = {
        {"reaches 10", {5, 9, 10}, true},
        {"jumps past 10", {9, 11, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuestWorld w;
        auto& combos = engine::GameObject::Create("Combo").AddComponent<items_shop::ComboManager>();
        GameEventManager& m = w.Manager();
        Qwest& q = w.Started(m, {std::make_shared<ComboTask>()});
        for (int32_t x : c.multipliers) combos.WeaponComboEvent.Invoke({items_shop::WeaponNameList::Bat, x, nullptr});
        EXPECT_EQ(!Active(m, q), c.completes);
    }
}

TEST(QuestEventsTest, ACounterRunsTheTasksBeforeItsCountTimes) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto reach = std::make_shared<ReachPointTask>();
    auto counter = std::make_shared<CounterTask>();
    counter->TaskChecksCount = 3;
    counter->ReturnTask = reach.get();
    Qwest& q = w.Started(m, {reach, counter});
    for (int pass = 1; pass <= 3; ++pass) {
        ASSERT_TRUE(Active(m, q)) << pass;
        ASSERT_EQ(q.currentTask, reach.get());
        m.Event.PointReachedEvent({}, reach.get());
    }
    EXPECT_FALSE(Active(m, q));
}

TEST(QuestEventsTest, ACounterBackToAReachTaskLeadsToItsNewPointAndAFailLeavesNoneBehind) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto reach = std::make_shared<ReachPointTask>();
    reach->PointPosition = {30, 0, 0};
    auto counter = std::make_shared<CounterTask>();
    counter->TaskChecksCount = 3;
    counter->ReturnTask = reach.get();
    Qwest& q = w.Started(m, {reach, counter});
    // In for one pass only, then out before the new point sees the hero.
    w.hero->GetTransform().SetPosition({30, 0, 0});
    for (int step = 0; step < 5 && counter->checkedCount == 0; ++step) w.world.Step();
    w.Walk({-500, 0, -500});
    ASSERT_EQ(counter->checkedCount, 1);
    ASSERT_EQ(q.currentTask, reach.get());
    EXPECT_NE(GetQwestTarget(q), nullptr);
    EXPECT_EQ(w.InUse<QwestPoint>(), 1);
    m.QwestFailed(&q);
    EXPECT_EQ(w.InUse<QwestPoint>(), 0);
}

TEST(QuestEventsTest, TheStartMoneyOfABuyTaskIsPaidOncePerQuest) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto buy = std::make_shared<BuyGameItemTask>();
    buy->ItemID = 7;
    buy->AddMoneyBeforeStartTask = 50;
    Qwest& q = w.Started(m, {buy});
    m.QwestFailed(&q);
    m.StartQwest(&q);
    EXPECT_TRUE(Active(m, q));
    EXPECT_EQ(w.Logged("50 money"), 1);
}

TEST(QuestEventsTest, TheStartMoneyOfABuyTaskIsOnlyMoney) {
    QuestWorld w;
    engine::GameObject& catalogue = engine::GameObject::Create("Items");
    engine::GameObject& cap = engine::GameObject::Create("Cap");
    cap.GetTransform().SetParent(&catalogue.GetTransform(), false);
    cap.AddComponentWith<items_shop::GameItem>([](items_shop::GameItem& i) {
        i.ID = 0;
        i.Type = items_shop::ItemsTypes::Clothes;
        i.ShopVariables.Name = "Cap";
    });
    catalogue.AddComponent<items_shop::ItemsManager>().Init();
    auto& shop = engine::GameObject::Create("Shop").AddComponent<items_shop::ShopManager>();
    GameEventManager& m = w.Manager();
    auto buy = std::make_shared<BuyGameItemTask>();
    buy->ItemID = 7;
    buy->AddMoneyBeforeStartTask = 50;
    w.Started(m, {buy});
    EXPECT_EQ(w.Logged("50 money"), 1);
    EXPECT_EQ(w.Logged("Cap"), 0);
    EXPECT_FALSE(shop.BoughtAlredy(0));
}

TEST(QuestEventsTest, DispatchSkipsQuestsThatLeftDuringTheWalk) {
    QuestWorld w;
    GameEventManager& m = w.Manager();
    auto first = std::make_shared<HearingTask>();
    auto second = std::make_shared<HearingTask>();
    Qwest& a = w.Started(m, {first}, "A");
    Qwest& b = w.Started(m, {second}, "B");
    first->onHear = [&] { m.QwestFailed(&b); };
    m.Event.GetIntoVehicleEvent(nullptr);
    EXPECT_EQ(first->heard, 1);
    EXPECT_EQ(second->heard, 0);
    EXPECT_TRUE(Active(m, a));
}

TEST(QuestEventsTest, ATimedQuestHearsAloneButAnotherQuestItsComboCompletesIsResolved) {
    QuestWorld w;
    auto& combos = engine::GameObject::Create("Combo").AddComponent<items_shop::ComboManager>();
    engine::GameObject::Create("Timer").AddComponent<QwestTimerManager>();
    GameEventManager& m = w.Manager();
    auto combo = std::make_shared<ComboTask>();
    combo->RequiredComboCount = 2;
    Qwest& other = w.Started(m, {combo}, "Other");
    auto steal = std::make_shared<StealAVehicleTask>();
    steal->VehicleType = vehicles::VehicleType::Any;
    Qwest& stealing = w.Started(m, {steal}, "Stealing");
    auto timed = std::make_shared<Qwest>();
    timed->Name = "Timed";
    timed->MMMarkId = -1;
    timed->TimerValue = 60;
    timed->TasksList = {std::make_shared<BaseTask>()};
    m.allQwests.push_back(timed);
    m.PlaceQuestOnMap(timed.get());
    m.StartQwest(timed.get());
    ASSERT_EQ(m.CurrentTimeQwest, timed.get());

    m.Event.GetIntoVehicleEvent(&engine::GameObject::Create("Car").AddComponent<vehicles::DrivableVehicle>());
    EXPECT_TRUE(Active(m, stealing));
    combos.WeaponComboEvent.Invoke({items_shop::WeaponNameList::Bat, 2, nullptr});
    EXPECT_FALSE(Active(m, other));
    EXPECT_EQ(QwestProfile::QwestStatus().count("Other"), 1u);
    EXPECT_EQ(m.CurrentTimeQwest, timed.get());
}

TEST(QuestEventsTest, AStartPointDoesNothingWhileATimedQuestRuns) {
    QuestWorld w;
    GameEventManager& m = w.Manager(kQuestText);
    auto timed = std::make_shared<Qwest>();
    timed->MMMarkId = -1;
    timed->TimerValue = 60;
    timed->TasksList = {std::make_shared<BaseTask>()};
    m.allQwests.push_back(timed);
    m.PlaceQuestOnMap(timed.get());
    m.StartQwest(timed.get());
    Qwest& root = *m.allQwests[0];
    w.Walk(root.StartPosition);
    EXPECT_TRUE(Available(m, root));
    EXPECT_EQ(w.InUse<QwestStart>(), 2);
}

TEST(QuestEventsTest, ATimedQuestFailsAtZeroAndOneDoneAtOnceFreesTheCountdown) {
    QuestWorld w;
    auto& timer = engine::GameObject::Create("Timer").AddComponent<QwestTimerManager>();
    GameEventManager& m = w.Manager();
    auto timed = [&](std::shared_ptr<BaseTask> task) -> Qwest& {
        auto q = std::make_shared<Qwest>();
        q->Name = q->QwestTitle = "Timed";
        q->MMMarkId = -1;
        q->TimerValue = 1;
        q->TasksList = {std::move(task)};
        m.allQwests.push_back(q);
        m.PlaceQuestOnMap(q.get());
        m.StartQwest(q.get());
        return *q;
    };
    Qwest& slow = timed(std::make_shared<BaseTask>());
    EXPECT_EQ(m.CurrentTimeQwest, &slow);
    EXPECT_TRUE(timer.countdown);
    w.world.Step(90);
    EXPECT_FALSE(Active(m, slow));
    EXPECT_TRUE(Available(m, slow));
    EXPECT_EQ(m.CurrentTimeQwest, nullptr);
    EXPECT_EQ(w.Logged("'Timed' failed!"), 1);

    // A counter of one passes straight on and completes its quest inside the start.
    auto counter = std::make_shared<CounterTask>();
    counter->TaskChecksCount = 1;
    Qwest& instant = timed(counter);
    EXPECT_FALSE(Active(m, instant));
    EXPECT_EQ(m.CurrentTimeQwest, nullptr);
    EXPECT_EQ(m.MarkedQwest, nullptr);
    EXPECT_FALSE(timer.countdown);
    m.StartQwest(&slow);
    EXPECT_TRUE(Active(m, slow));
}

TEST(QuestEventsTest, TheStaticMarkFollowsTheMarkedQuestsTargetWhileTheArrowSettingIsOn) {
    QuestWorld w;
    auto& marks = engine::GameObject::Create("Marks").AddComponent<interface::UIMarkManager>();
    GameEventManager& m = w.Manager(kQuestText);
    Qwest& root = *m.allQwests[0];
    w.Walk(root.StartPosition);
    EXPECT_TRUE(marks.StaticMarkActive());
    EXPECT_EQ(marks.TargetStaticMark.target.Get(), GetQwestTarget(root));
    QwestProfile::SetQwestArrow(false);
    m.RefreshQwestArrow();
    EXPECT_FALSE(marks.StaticMarkActive());
    QwestProfile::SetQwestArrow(true);
    m.QwestFailed(&root);
    EXPECT_FALSE(marks.StaticMarkActive());
}

}  // namespace
}  // namespace game::missions
