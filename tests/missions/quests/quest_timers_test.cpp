/*
 * Drives timed quests, the spontaneous buy-item quest, its retry timer and the summoned reward car
 * by stepping a world by hand. TimerWorld owns that world and the quest hub; the other fixtures
 * add their objects to whichever world is current, so a world has to exist before them. Seconds()
 * turns a duration into steps at 60 per second, and the tests pick waits that end just before or
 * just after a deadline. The spontaneous component draws its rewards and its branch at start, and
 * the timer then tries to run the quest named after that branch.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads/mediation/ads_helper.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/text.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/helpful_ads/time_ads.h"
#include "interface/log/in_game_log_manager.h"
#include "interface/panels/universal_yes_no_panel.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/bosses/mission_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/quest_timer.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_node.h"
#include "missions/quests/qwest_run.h"
#include "missions/quests/qwest_start.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/start_spontaious_quest.h"
#include "missions/quests/tasks.h"
#include "tests/support/scripted_ad_adapter.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"
#include "vocabulary/vehicles/vehicle_list.h"

namespace game::missions {
namespace {

// The pools with the quest start template, the message log, the quest hub and the countdown
// with its text.
struct TimerWorld {
    engine::World world;
    interface::InGameLogManager* log = nullptr;
    GameEventManager* quests = nullptr;
    QwestTimerManager* timer = nullptr;
    engine::Text* text = nullptr;

    // Without the countdown the timer pointer stays null, so only tests that leave it alone may
    // pass false.
    explicit TimerWorld(bool withCountdown = true) {
        world.prefabs.Register("QwestStart", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("QwestStart");
            auto& sphere = g.AddComponent<engine::SphereCollider>();
            sphere.SetIsTrigger(true);
            g.AddComponent<QwestStart>();
            return g;
        });
        engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        log = &engine::GameObject::Create("Log").AddComponent<interface::InGameLogManager>();
        quests = &engine::GameObject::Create("Quests").AddComponentWith<GameEventManager>(
            [](GameEventManager& q) { q.QwestStartPrefab = {"QwestStart"}; });
        // Created before the countdown, whose setup callback reads this pointer through the
        // fixture.
        text = &engine::GameObject::Create("TimerText").AddComponent<engine::Text>();
        if (withCountdown) {
            timer = &engine::GameObject::Create("Timer").AddComponentWith<QwestTimerManager>(
                [this](QwestTimerManager& t) { t.TimerText.Reset(text); });
        }
        world.Step();
    }

    // A timed quest of plain tasks (which never complete on their own), placed and started.
    Qwest& TimedQuest(float seconds, int tasks = 1) {
        // The hub's allQwests shares ownership, so the raw pointers given to the hub and the
        // returned reference outlive this local.
        auto qwest = std::make_shared<Qwest>();
        qwest->Name = qwest->QwestTitle = "Timed";
        qwest->MMMarkId = -1;
        qwest->TimerValue = seconds;
        for (int i = 0; i < tasks; ++i) qwest->TasksList.push_back(std::make_shared<BaseTask>());
        quests->allQwests.push_back(qwest);
        quests->PlaceQuestOnMap(qwest.get());
        quests->StartQwest(qwest.get());
        return *qwest;
    }

    // Whole physics steps of scaled time.
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60)); }
};

TEST(QwestTimerTest, TheCountdownShowsMinutesAndSecondsLeft) {
    struct Case {
        float start;
        float after;
        const char* shown;
    };
    // The time left is cut down to whole seconds: 90 - 1.5 = 88.5 shows as 01:28, and 9.5 shows as
    // 00:09. Cases with a wait of 0 check the text that starting the quest has already written.
    const Case cases[] = {
        {90, 0, "01:30"}, {90, 1.5f, "01:28"}, {600, 0, "10:00"}, {65, 6, "00:59"}, {9.5f, 0, "00:09"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        // Each case gets its own world, so no countdown from the previous case is still running.
        TimerWorld w;
        w.TimedQuest(c.start);
        EXPECT_TRUE(w.text->GetGameObject().ActiveSelf());
        w.Seconds(c.after);
        EXPECT_EQ(w.text->GetText(), c.shown);
    }
}

TEST(QwestTimerTest, ATimedQuestInACityWithoutTheCountdownSaysSoAndStillRuns) {
    for (const bool withCountdown : {true, false}) {
        SCOPED_TRACE(withCountdown);
        // Set up before the world, so that messages logged during creation and quest start are
        // caught as well.
        engine::LogCapture log;
        TimerWorld w(withCountdown);
        Qwest& quest = w.TimedQuest(30);
        // One comparison covers both runs: the error must appear without the countdown and must
        // not appear with it.
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Qwest Timer Manager not found!"), !withCountdown);
        ASSERT_EQ(w.quests->ActiveQwests.size(), 1u);
        EXPECT_EQ(w.quests->ActiveQwests[0], &quest);
    }
}

TEST(QwestTimerTest, TimeIsAddedByATaskAndByAShareOfTheStartingTime) {
    TimerWorld w;
    Qwest& quest = w.TimedQuest(60, 2);
    // Set before the move, because the extra time is granted on entering the task: 60 + 15 = 75.
    quest.TasksList[1]->AdditionalTimer = 15;
    MoveToTask(quest, quest.TasksList[1].get());
    EXPECT_FLOAT_EQ(w.timer->currentTimerValue, 75);
    EXPECT_EQ(w.log->Queued().back(), "+15 seconds");

    // The share is taken from the starting 60 seconds, giving 15 and a total of 90. A quarter of
    // the 75 seconds left would give 18.75 instead.
    w.timer->AddAdditionalTimeOfProcentMaxTime(0.25f);
    EXPECT_FLOAT_EQ(w.timer->currentTimerValue, 90);
    EXPECT_EQ(w.log->Queued().back(), "+15 seconds");
    // Six steps bring 90 down to about 89.9, which is cut to 01:29. The step also gives the text a
    // chance to follow the new value.
    w.Seconds(0.1f);
    EXPECT_EQ(w.text->GetText(), "01:29");
}

TEST(QwestTimerTest, WhenTimeRunsOutTheQuestFailsBackToItsStartAndTheTextHides) {
    TimerWorld w;
    Qwest& quest = w.TimedQuest(2);
    // Halfway through, the quest must still be the timed one; otherwise the checks below could
    // pass on a countdown that had never run.
    w.Seconds(1);
    ASSERT_EQ(w.quests->CurrentTimeQwest, &quest);
    // 2.2 seconds in total, a little past the 2 second limit, so the result does not hang on a
    // single step.
    w.Seconds(1.2f);
    EXPECT_TRUE(w.quests->ActiveQwests.empty());
    EXPECT_EQ(w.quests->CurrentTimeQwest, nullptr);
    // A failed quest is not lost: it can be started again from the map.
    ASSERT_EQ(w.quests->availableQwests.size(), 1u);
    EXPECT_EQ(w.quests->availableQwests[0], &quest);
    EXPECT_FALSE(w.timer->countdown);
    // Both are checked, since the text is emptied as well as its object hidden.
    EXPECT_EQ(w.text->GetText(), "");
    EXPECT_FALSE(w.text->GetGameObject().ActiveSelf());
}

TEST(QwestTimerTest, BelowFiveSecondsLeftTheTimeHelpIsOffered) {
    TimerWorld w;
    engine::GameObject& ads = engine::GameObject::Create("Ads");
    // A scripted network takes the place of a real one, so an ad can be available without any
    // outside service.
    auto& network = ads.AddComponent<testing_support::ScriptedAdAdapter>();
    ads.AddComponentWith<ads::AdsHelper>([&](ads::AdsHelper& a) { a.adsApplovinMax = &network; });
    engine::GameObject& content = engine::GameObject::Create("Content");
    // The content starts hidden, which makes its activation the sign that the help was offered.
    content.SetActive(false);
    engine::GameObject::Create("YesNo").AddComponentWith<interface::UniversalYesNoPanel>(
        [&](interface::UniversalYesNoPanel& p) { p.Content.Reset(&content); });
    engine::GameObject& helps = engine::GameObject::Create("Helps");
    engine::GameObject& time = engine::GameObject::Create("TimeAds");
    // The time help hangs under the object that gets the manager, and does so before the manager
    // is added; nothing else connects the two here.
    time.GetTransform().SetParent(&helps.GetTransform());
    time.AddComponent<interface::TimeAds>().Message = "More time?";
    helps.AddComponent<interface::HelpfullAdsManager>();
    w.world.Step();

    w.TimedQuest(6);
    // 6 - 0.9 = 5.1 seconds left, still above the limit of 5. The next 0.2 seconds bring it to 4.9
    // and the question appears.
    w.Seconds(0.9f);
    EXPECT_FALSE(content.ActiveSelf());
    w.Seconds(0.2f);
    EXPECT_TRUE(content.ActiveSelf());
}

// In the current world: a catalogue of two cars and a gun, a shop, and the spontaneous quest
// component with a car branch and a gun branch, both buy-item quest nodes.
struct SpontaneousItems {
    items_shop::ShopManager* shop = nullptr;
    items_shop::GameItem* carA = nullptr;
    items_shop::GameItem* carB = nullptr;
    items_shop::GameItem* gun = nullptr;
    engine::GameObject* carBranch = nullptr;
    engine::GameObject* gunBranch = nullptr;

    // Creates everything in the current world, so a world must already exist when this fixture is
    // constructed.
    SpontaneousItems() {
        engine::GameObject& catalogue = engine::GameObject::Create("Items");
        auto item = [&](const char* name, int id, bool car) -> items_shop::GameItem* {
            engine::GameObject& g = engine::GameObject::Create(name);
            g.GetTransform().SetParent(&catalogue.GetTransform(), false);
            // The cast gives both arms of the conditional a common type; pointers to two different
            // derived classes would not convert to each other.
            items_shop::GameItem* made =
                car ? static_cast<items_shop::GameItem*>(&g.AddComponent<items_shop::GameItemVehicle>())
                    : &g.AddComponent<items_shop::GameItemWeapon>();
            made->ID = id;
            return made;
        };
        carA = item("CarA", 101, true);
        carB = item("CarB", 102, true);
        gun = item("Gun", 201, false);
        // The items are parented and numbered before Init, which has no other way to receive them
        // here.
        catalogue.AddComponent<items_shop::ItemsManager>().Init();
        shop = &engine::GameObject::Create("Shop").AddComponent<items_shop::ShopManager>();
        carBranch = &Branch("SpontaneousCar", true);
        gunBranch = &Branch("SpontaneousGun", false);
    }

    // The flag ties the branch to the car reward or to the weapon reward, so the branch lives or
    // falls with that one. The object's name matters too, since a branch is matched to its quest
    // by name.
    static engine::GameObject& Branch(const char* name, bool car) {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.AddComponent<QuestNodeBuyItem>().BuyItemReward.rewardIsACarNotAWeapon = car;
        return g;
    }

    // The component, started at that many seconds since the game began.
    StartSpontaiousQuest& Spontaneous(std::vector<engine::GameObject*> branches, float startedAt = 0) {
        engine::World& world = engine::World::Current();
        // Set before the component is created, because its start picks the branch from this value.
        world.time.realtimeSinceStartup = startedAt;
        StartSpontaiousQuest& s = engine::GameObject::Create("Spontaneous")
                                      .AddComponentWith<StartSpontaiousQuest>([&](StartSpontaiousQuest& q) {
                                          for (engine::GameObject* b : branches)
                                              q.spontaneousQuestBranches.emplace_back(b);
                                          q.bunchOfVehicleRewards = {engine::Ref<items_shop::GameItem>(carA),
                                                                     engine::Ref<items_shop::GameItem>(carB)};
                                          q.bunchOfWeaponRewards = {engine::Ref<items_shop::GameItem>(gun)};
                                      });
        // The step runs the component's start, so the branch and both rewards are already drawn
        // when it is returned.
        world.Step();
        return s;
    }

    // Ownership is recorded in the shop, where the draws look for it. It affects the next draw;
    // rewards already drawn stay until RandomiseTheRewards runs.
    void Own(items_shop::GameItem* item) { shop->Give(item, false); }
};

TEST(StartSpontaiousQuestTest, TheBranchTakesTurnsByTheSecondAndAShortListStillGivesOne) {
    struct Case {
        int branches;
        float startedAt;
        int chosen;  // -1: none
    };
    // The whole second, taken modulo the number of branches, gives the index: 4 % 2 = 0, 7 % 2 =
    // 1, 7 % 1 = 0. An empty list has no index to give and must leave no branch.
    const Case cases[] = {{2, 4.5f, 0}, {2, 7.2f, 1}, {1, 7.2f, 0}, {0, 7.2f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.branches << " branches at " << c.startedAt << " s");
        engine::World world;
        SpontaneousItems w;
        std::vector<engine::GameObject*> list{w.carBranch, w.gunBranch};
        // Cuts the list from the end: one branch keeps the car, none leaves it empty.
        list.resize(static_cast<size_t>(c.branches));
        StartSpontaiousQuest& s = w.Spontaneous(list, c.startedAt);
        if (c.chosen < 0) {
            EXPECT_FALSE(s.spontaneousQuestBranche);
        } else {
            EXPECT_EQ(s.spontaneousQuestBranche.Get(), list[static_cast<size_t>(c.chosen)]);
        }
    }
}

TEST(StartSpontaiousQuestTest, DrawsOnlyWhatIsNotOwnedAndDropsABranchWhoseRewardIsGone) {
    engine::World world;
    SpontaneousItems w;
    // Started at second 0, which picks index 0, the car branch.
    StartSpontaiousQuest& s = w.Spontaneous({w.carBranch, w.gunBranch});
    ASSERT_EQ(s.spontaneousQuestBranche.Get(), w.carBranch);
    // The draw between the two cars is random, so either one is right; the only gun leaves no
    // choice.
    EXPECT_TRUE(s.rewardItemCar.Get() == w.carA || s.rewardItemCar.Get() == w.carB);
    EXPECT_EQ(s.rewardItemWeapon.Get(), w.gun);

    // A one-entry list always gives its entry; an owned one never comes back.
    const std::vector<engine::Ref<items_shop::GameItem>> one{engine::Ref<items_shop::GameItem>(w.gun)};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.takeRandomItemFromArray(one), w.gun);
    w.Own(w.carA);
    // Repeated because the draw is random: one that ignored ownership could return carB once by
    // luck, but hardly five times in a row.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.takeRandomItemFromArray(s.bunchOfVehicleRewards), w.carB);
    // An empty list yields null and not an invalid pick.
    EXPECT_EQ(s.takeRandomItemFromArray({}), nullptr);

    w.Own(w.carB);
    // With both cars owned the new draw finds none, and the car branch is dropped. The component
    // does not switch to the gun branch, although the gun is still free.
    s.RandomiseTheRewards();
    EXPECT_FALSE(s.rewardItemCar);
    EXPECT_FALSE(s.spontaneousQuestBranche);
}

TEST(StartSpontaiousQuestTest, TheRewardCarIsSummonedFromItsPoolOnceAtATimeAndHiddenAgain) {
    engine::World world;
    world.prefabs.Register("RewardCar",
                           []() -> engine::GameObject& { return engine::GameObject::Create("RewardCar"); });
    engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
    SpontaneousItems w;
    // The cast is valid because carA was created as a GameItemVehicle; the prefab name is a member
    // of that type and not of the base.
    static_cast<items_shop::GameItemVehicle*>(w.carA)->VehiclePrefab = {"RewardCar"};
    StartSpontaiousQuest& s = w.Spontaneous({w.carBranch});
    // Replaces the random draw, which could have chosen carB, a car without a prefab here.
    s.rewardItemCar.Reset(w.carA);

    s.SummonCar({5, 0, 7});
    engine::GameObject* first = s.questCar.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), engine::Vector3(5, 0, 7));
    // Summoning again without hiding first checks that the earlier car is put away by the summon
    // itself.
    s.SummonCar({9, 0, 9});
    EXPECT_EQ(s.questCar->GetTransform().Position(), engine::Vector3(9, 0, 9));
    // One car at a time: the first went back to its pool (which may hand the same one out again).
    EXPECT_TRUE(s.questCar.Get() == first || !first->ActiveSelf());
    s.HideTheCar();
    // The car is only deactivated; questCar still refers to it, which is why it can be asked for
    // its state.
    EXPECT_FALSE(s.questCar->ActiveSelf());

    // A reward that is no vehicle item summons nothing.
    s.questCar.Reset();
    // The gun in the car slot is a valid item of the wrong kind. questCar was emptied just before,
    // so finding it still empty means that nothing was summoned.
    s.rewardItemCar.Reset(w.gun);
    s.SummonCar({1, 0, 1});
    EXPECT_FALSE(s.questCar);
}

TEST(StartSpontaiousQuestTest, ABranchWhoseItemWasBoughtMeanwhileIsDropped) {
    engine::World world;
    SpontaneousItems w;
    // The gun branch comes first, so a start at second 0 chooses it.
    StartSpontaiousQuest& s = w.Spontaneous({w.gunBranch, w.carBranch});
    ASSERT_EQ(s.spontaneousQuestBranche.Get(), w.gunBranch);
    // With the reward still in place the call must change nothing, which rules out a method that
    // drops the branch every time.
    s.DeactivateSpontatiousQuestInCaseIfItemIsBought();
    EXPECT_EQ(s.spontaneousQuestBranche.Get(), w.gunBranch);
    // An empty reward reference is what makes the next call drop the branch; no purchase is
    // recorded in the shop.
    s.rewardItemWeapon.Reset();
    s.DeactivateSpontatiousQuestInCaseIfItemIsBought();
    EXPECT_FALSE(s.spontaneousQuestBranche);
}

// The quest hub with the car branch's quest, the spontaneous quest component and its timer
// trying every second.
struct SpontaneousAttempts {
    // Must stay ahead of items: members are constructed in declaration order, and SpontaneousItems
    // needs this world to be current.
    TimerWorld quests;
    SpontaneousItems items;
    MissionManager* missions = nullptr;
    engine::GameObject* timer = nullptr;
    Qwest* carQuest = nullptr;

    SpontaneousAttempts() {
        auto quest = std::make_shared<QuestForBuyItem>();
        // Equal to the name of the car branch object, which is how the timer's attempt finds this
        // quest in the hub.
        quest->Name = "SpontaneousCar";
        quest->MMMarkId = -1;
        quest->TasksList.push_back(std::make_shared<BaseTask>());
        // Only observes the quest; the hub's allQwests keeps it alive.
        carQuest = quest.get();
        quests.quests->allQwests.push_back(quest);
        missions = &engine::GameObject::Create("Missions").AddComponent<MissionManager>();
        // The hub needs this reference so that an attempt can see whether a mission is being
        // played.
        quests.quests->MissionManager.Reset(missions);
    }

    // Kept apart from the constructor so that a test can first hand out cars or start the quest.
    // The one second period is set before the timer object exists, so the timer never works with
    // the default. Starting at second 0 selects the car branch.
    void Start() {
        StartSpontaiousQuest& s = items.Spontaneous({items.carBranch, items.gunBranch});
        s.timeBeforQuestRun = 1;
        timer = &engine::GameObject::Create("QuestTimer");
        timer->AddComponent<questTimer>();
        quests.world.Step();
    }
};

TEST(QuestTimerTest, AnAttemptDuringAMissionIsTriedAgainOnePeriodLater) {
    SpontaneousAttempts w;
    w.Start();
    w.missions->m_State = MissionState::Playing;  // after its start, which begins Inactive
    // Turns empty when the object is destroyed, which the raw pointer in the fixture could not
    // show.
    engine::Ref<engine::GameObject> timer(w.timer);
    // One period and a margin: the first attempt has been made and refused, and the timer is still
    // there to try again.
    w.quests.Seconds(1.1f);
    EXPECT_TRUE(timer);
    EXPECT_TRUE(w.quests.quests->ActiveQwests.empty());

    w.missions->m_State = MissionState::Inactive;
    // Reaches 2.1 seconds in total, past the second attempt. It starts the quest, and the timer,
    // having done its work, is destroyed.
    w.quests.Seconds(1);
    ASSERT_EQ(w.quests.quests->ActiveQwests.size(), 1u);
    EXPECT_EQ(w.quests.quests->ActiveQwests[0], w.carQuest);
    EXPECT_FALSE(timer);
}

TEST(QuestTimerTest, ABranchQuestAlreadyStartedAtItsStartPointDoesNotRunTwice) {
    SpontaneousAttempts w;
    // The player's way of starting the quest is taken before the timer exists, so its attempt
    // meets a quest that is already active.
    w.quests.quests->PlaceQuestOnMap(w.carQuest);
    w.quests.quests->StartQwest(w.carQuest);
    w.Start();
    engine::Ref<engine::GameObject> timer(w.timer);
    w.quests.Seconds(1.1f);
    // The timer ends here too: a quest that is already running is not a reason to retry, unlike a
    // mission in progress.
    EXPECT_FALSE(timer);
    EXPECT_EQ(w.quests.quests->ActiveQwests, std::vector<Qwest*>{w.carQuest});
    // The attempt must not put the running quest back on the map either.
    EXPECT_TRUE(w.quests.quests->availableQwests.empty());
}

TEST(QuestTimerTest, WithEveryRewardCarOwnedTheCarBranchIsDroppedAndNoSpontaneousQuestRuns) {
    SpontaneousAttempts w;
    // Both cars are owned before Start(), so the very first draw finds no car and drops the
    // branch.
    w.items.Own(w.items.carA);
    w.items.Own(w.items.carB);
    w.Start();
    engine::Ref<engine::GameObject> timer(w.timer);
    w.quests.Seconds(1.1f);
    // Without a branch there is nothing to wait for, so the timer goes away instead of trying
    // again.
    EXPECT_FALSE(timer);
    EXPECT_TRUE(w.quests.quests->ActiveQwests.empty());
}

// The spontaneous car quest's tasks: the check summons the reward car and takes only a car of its
// model; the drive that ends the quest sends the car back.
struct SummonedCarQuest {
    // Declared before items for the same reason as above: its world has to be current when the
    // items are created.
    TimerWorld quests;
    SpontaneousItems items;
    StartSpontaiousQuest* spontaneous = nullptr;

    // Registers two prefabs per car, the car itself and the part that holds its model, linked by
    // the name with "Specific" added. The factories run later, so they capture by value; name is
    // copied only as a pointer and must therefore outlive the world, as the string literals passed
    // here do.
    static void RegisterCar(const char* name, vehicles::VehicleList model) {
        const std::string specific = std::string(name) + "Specific";
        engine::World::Current().prefabs.Register(specific, [specific, model]() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(specific);
            g.AddComponent<vehicles::VehicleSpecific>().Name = model;
            return g;
        });
        engine::World::Current().prefabs.Register(name, [name, specific]() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(name);
            g.AddComponentWith<vehicles::DrivableVehicle>([&](vehicles::DrivableVehicle& v) {
                v.VehicleSpecificPrefab = {specific};
                v.VehicleControllerPrefab = {"NoBrain"};
            });
            return g;
        });
    }
    SummonedCarQuest() {
        RegisterCar("RewardCar", vehicles::VehicleList::Alpine);
        RegisterCar("OtherCar", vehicles::VehicleList::Pregunta);
        // Only carA gets a prefab, so the reward is pinned to it below whatever the random draw
        // chose.
        static_cast<items_shop::GameItemVehicle*>(items.carA)->VehiclePrefab = {"RewardCar"};
        spontaneous = &items.Spontaneous({items.carBranch});
        spontaneous->rewardItemCar.Reset(items.carA);
    }
    // Carries the branch's name and a single task, so finishing that task ends the quest. The
    // caller keeps its own shared pointer to compare with currentTask or to pass to an event.
    Qwest& Start(std::shared_ptr<BaseTask> task) {
        auto qwest = std::make_shared<QuestForBuyItem>();
        qwest->Name = qwest->QwestTitle = "SpontaneousCar";
        qwest->MMMarkId = -1;
        qwest->TasksList.push_back(std::move(task));
        quests.quests->allQwests.push_back(qwest);
        quests.quests->PlaceQuestOnMap(qwest.get());
        quests.quests->StartQwest(qwest.get());
        return *qwest;
    }
    // Instantiates straight from the registry and not through the pool, so the result is a
    // separate object from the summoned car even when both come from the same prefab.
    static vehicles::DrivableVehicle* Car(const char* name) {
        engine::GameObject* g = engine::World::Current().prefabs.Instantiate(name);
        return g != nullptr ? g->GetComponent<vehicles::DrivableVehicle>() : nullptr;
    }
};

TEST(SpontaneousCarQuestTest, TheCheckSummonsTheRewardCarAndTakesOnlyACarOfItsModel) {
    SummonedCarQuest w;
    auto check = std::make_shared<CheckAVehicleTast>();
    // Set before the quest starts, because starting the task summons the car at this point.
    check->carSpawnPoint = {3, 0, 4};
    Qwest& quest = w.Start(check);
    engine::GameObject* summoned = w.spontaneous->questCar.Get();
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->GetTransform().Position(), engine::Vector3(3, 0, 4));

    // A car of another model must leave the task where it is.
    w.quests.quests->Event.GetIntoVehicleEvent(SummonedCarQuest::Car("OtherCar"));
    EXPECT_EQ(quest.currentTask, check.get());
    // Any car of the summoned one's model will do.
    w.quests.quests->Event.GetIntoVehicleEvent(SummonedCarQuest::Car("RewardCar"));
    // The accepted car was not the summoned object itself, so the match is made by model. The
    // check was the only task, and completing it ends the quest.
    EXPECT_TRUE(w.quests.quests->ActiveQwests.empty());
}

TEST(SpontaneousCarQuestTest, TheDriveThatEndsTheQuestSendsTheCarBack) {
    SummonedCarQuest w;
    // Summoned by hand, because this quest has only the final drive and no check task that would
    // bring the car.
    w.spontaneous->SummonCar({1, 0, 1});
    ASSERT_TRUE(w.spontaneous->questCar);
    auto finish = std::make_shared<FinishDrivingBuyTask>();
    w.Start(finish);
    // The event names the task whose point was reached, so the drive can tell its own point from
    // another's.
    w.quests.quests->Event.PointReachedEvent({}, finish.get());
    EXPECT_TRUE(w.quests.quests->ActiveQwests.empty());
    // The car is hidden and not destroyed; the component keeps its reference to it.
    EXPECT_FALSE(w.spontaneous->questCar->ActiveSelf());
}

}  // namespace
}  // namespace game::missions
