/*
 * Puts humanoid NPC bodies in a small simulated street and checks how they swap controllers,
 * answer alarms and hits, walk, follow a sidewalk and talk. A typical test builds a street, takes
 * a walker from the pools, acts on it and steps the world so that per-frame code runs before the
 * checks. The controller in use is the common thread: ChangeController, alarms, hits and the
 * return to the pool all show their effect through CurrentController. Two larger fixtures add a
 * camera and a sector manager, and one of them a road map with linked sidewalk points. The last
 * test needs no street and calls an animator state callback by hand.
 */
#include "city/npc/base_npc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "city/npc/force_get_out_reset.h"
#include "city/traffic/road_map.h"
#include "city/traffic/traffic_manager.h"
#include "core/world/sector_manager.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_state_info.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "tests/city/npc_street.h"
#include "tests/core/recording_playback.h"

namespace game::city::testing {
namespace {

TEST(BaseNPCTest, ThePoolStartsTheQuietControllerAndTakesItBack) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    BaseControllerNPC* quiet = npc.CurrentController();
    ASSERT_NE(dynamic_cast<SimpleHumanoidController*>(quiet), nullptr);
    EXPECT_EQ(npc.CurrentControllerType(), NPCControllerType::Simple);
    EXPECT_TRUE(quiet->IsInited());
    EXPECT_EQ(quiet->CurrentControlledNpc(), &npc);
    EXPECT_TRUE(quiet->GetTransform().IsChildOf(npc.GetTransform()));

    // Returning the body must also release its controller, which is a pooled object of its own
    // parented under the NPC. If it stayed a child or stayed taken, the next user of either object
    // would inherit the link. The quiet pointer is read after the return, so the test relies on
    // the pool keeping the object alive.
    s.pools->ReturnToPool(&npc);
    EXPECT_EQ(npc.CurrentController(), nullptr);
    EXPECT_EQ(npc.CurrentControllerType(), NPCControllerType::None);
    EXPECT_FALSE(quiet->IsInited());
    EXPECT_FALSE(quiet->GetTransform().IsChildOf(npc.GetTransform()));
    EXPECT_FALSE(s.pools->IsTaken(&quiet->GetGameObject()));
}

TEST(BaseNPCTest, ASwitchHandsTheOldControllerBackAndTheSameTypeKeepsItsController) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    // The walker already has a Pedestrian entry, so the counting template goes in at both ends of
    // the list. Whichever end a lookup starts from, it meets this template first.
    npc.Controllers.push_back({NPCControllerType::Pedestrian, {"Counting"}});
    npc.Controllers.insert(npc.Controllers.begin(), {NPCControllerType::Pedestrian, {"Counting"}});
    BaseControllerNPC* simple = npc.CurrentController();
    BaseControllerNPC* counting = nullptr;
    npc.ChangeController(NPCControllerType::Pedestrian, counting);
    auto* counted = dynamic_cast<CountingController*>(counting);
    ASSERT_NE(counted, nullptr);
    EXPECT_FALSE(simple->IsInited());
    EXPECT_FALSE(s.pools->IsTaken(&simple->GetGameObject()));

    // Asking for the type that is already running must give back the same object untouched. A
    // restart through the pool could return the same pointer too, so the init and deinit counts (1
    // and 0) are what rule it out.
    BaseControllerNPC* again = nullptr;
    npc.ChangeController(NPCControllerType::Pedestrian, again);
    EXPECT_EQ(again, counting);
    EXPECT_EQ(counted->inits, 1);
    EXPECT_EQ(counted->deinits, 0);
}

TEST(BaseNPCTest, AControllerTypeWithoutATemplateIsABrokenInvariant) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    // With no templates left the lookup for Smart has to fail. The exact message is compared
    // because it names both the type and the body, which is what helps find the wrongly set up
    // NPC.
    npc.Controllers.clear();
    try {
        npc.ChangeController(NPCControllerType::Smart);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Controller type 'Smart' for NPC 'Walker(Clone)' not assigned!");
    }
}

// A practice dummy's quiet type is None: its fight ends with no controller, not with the throw.
TEST(BaseNPCTest, GoingBackToNoneHandsTheControllerBackAndLeavesNone) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    BaseControllerNPC* quiet = npc.CurrentController();
    ASSERT_NE(quiet, nullptr);
    // Starts as a non-null pointer, so the null read afterwards proves that ChangeController wrote
    // the out parameter rather than leaving it alone.
    BaseControllerNPC* after = quiet;
    EXPECT_NO_THROW(npc.ChangeController(NPCControllerType::None, after));
    EXPECT_EQ(after, nullptr);
    EXPECT_EQ(npc.CurrentController(), nullptr);
    EXPECT_EQ(npc.CurrentControllerType(), NPCControllerType::None);
    EXPECT_FALSE(quiet->IsInited());
    EXPECT_FALSE(s.pools->IsTaken(&quiet->GetGameObject()));
}

// Who may alarm a civilian without starting a fight.
struct AlarmCase {
    // Used as the suffix of the generated test name, so it must be unique in the list and hold
    // only letters, digits or underscores.
    const char* name;
    Faction disturber;
    // True when the alarm must replace the walker's simple controller with the smart one.
    bool fights;
};

class BaseNPCAlarmTest : public ::testing::TestWithParam<AlarmCase> {};

TEST_P(BaseNPCAlarmTest, OnlyAFriendOfTheNpcsFactionLeavesItCalm) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    player::HitEntity& disturber = s.Attacker(GetParam().disturber);
    Street::StatusOf(npc).OnStatusAlarm(&disturber);
    // The cast doubles as the test for a switch: it gives null while the simple controller is
    // still in place.
    auto* smart = dynamic_cast<SmartHumanoidController*>(npc.CurrentController());
    EXPECT_EQ(smart != nullptr, GetParam().fights);
    if (smart == nullptr) {
        EXPECT_EQ(npc.CurrentControllerType(), NPCControllerType::Simple);
        return;
    }
    // Switching alone is not enough. The new controller must already know whom to fight, both as a
    // personal target and in its sight sensor, with the search countdown set to half a second.
    ASSERT_EQ(smart->personalTargets.size(), 1u);
    EXPECT_EQ(smart->personalTargets.front().Get(), &disturber);
    EXPECT_EQ(smart->targetInSightSensor.size(), 1u);
    EXPECT_TRUE(smart->changeOnDummy);
    EXPECT_FLOAT_EQ(smart->BackToTargetSearching, 0.5f);
}

// The walker is a civilian. Police are another faction but friendly to it, so it stays calm; a
// gang member is merely neutral, and that is already enough for a fight.
INSTANTIATE_TEST_SUITE_P(Factions, BaseNPCAlarmTest,
                         ::testing::Values(AlarmCase{"OwnFaction", Faction::Civilian, false},
                                           AlarmCase{"FriendlyPair", Faction::Police, false},
                                           AlarmCase{"Neutral", Faction::Gang, true},
                                           AlarmCase{"Player", Faction::Player, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BaseNPCTest, AHitOnAWalkerTurnsItOnTheAttacker) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    player::HitEntity& attacker = s.Attacker(Faction::Gang);
    Street::StatusOf(npc).OnHit(player::DamageType::Bullet, &attacker, 5, {0, 1, 0}, {0, 0, 1});
    auto* smart = dynamic_cast<SmartHumanoidController*>(npc.CurrentController());
    ASSERT_NE(smart, nullptr);
    ASSERT_EQ(smart->personalTargets.size(), 1u);
    EXPECT_EQ(smart->personalTargets.front().Get(), &attacker);
    EXPECT_TRUE(smart->changeOnDummy);
    // Another hit restarts the search countdown.
    smart->BackToTargetSearching = 0;
    // The countdown was zeroed by hand just before, so the 0.5 read next can only come from this
    // second hit. The attacker is the same one, which shows that a known target restarts it as
    // well.
    Street::StatusOf(npc).OnHit(player::DamageType::Bullet, &attacker, 5, {0, 1, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(smart->BackToTargetSearching, 0.5f);
}

// A city whose viewer stands at the origin: the sectors around it are active.
struct SectorStreet : Street {
    SectorStreet() {
        engine::GameObject& viewer = engine::GameObject::Create("Main Camera");
        viewer.SetTag("MainCamera");
        viewer.AddComponent<engine::Camera>();
        engine::GameObject::Create("Sectors").AddComponent<core::SectorManager>();
        // Gives the camera and the sector manager a frame to run before a test spawns its walker.
        world.Step();
    }
};

TEST(BaseNPCTest, ABodyOutsideTheActiveSectorsGoesBackToThePoolAfterItsFirstTick) {
    // The near body at (5, 0, 5) is the control: it must survive the same 2.5 seconds that send
    // the one at (450, 0, 450) back.
    for (bool outside : {false, true}) {
        SectorStreet s;
        HumanoidNPC& npc = s.Walker(outside ? engine::Vector3(450, 0, 450) : engine::Vector3(5, 0, 5));
        // Half a second in, even the outside body is still taken, so leaving the sectors is not
        // acted on at once. The check has to come between 0.5 and 2.5 seconds.
        s.Seconds(0.5f);
        EXPECT_TRUE(s.pools->IsTaken(&npc.GetGameObject())) << "first tick, outside " << outside;
        s.Seconds(2);
        EXPECT_EQ(s.pools->IsTaken(&npc.GetGameObject()), !outside) << "outside " << outside;
    }
}

TEST(SimpleHumanoidControllerTest, WalksToItsPointWhileTheSensorIsClear) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    auto* simple = dynamic_cast<SimpleHumanoidController*>(npc.CurrentController());
    ASSERT_NE(simple, nullptr);
    engine::Animator& animator = *npc.NPCAnimator.Get();
    // No move point has been set yet, so a step must leave the walker standing with the Walk flag
    // off.
    s.world.Step();
    EXPECT_FALSE(simple->IsMoving());
    EXPECT_FALSE(animator.GetBool("Walk"));

    simple->SetMovePoint({0, 3, 5});
    s.world.Step();
    EXPECT_TRUE(simple->IsMoving());
    EXPECT_TRUE(animator.GetBool("Walk"));

    DummyNPCSensor& sensor = *simple->ObstacleSensor.Get();
    // The collider is handed to the sensor directly, so no real overlap has to be staged. One call
    // is enough to block the sensor through the next step.
    sensor.OnTriggerStay(npc.GetGameObject().AddComponent<engine::SphereCollider>());
    s.world.Step();
    EXPECT_FALSE(sensor.CanMove());
    EXPECT_FALSE(simple->IsMoving());
    // Clear for a second, it walks on.
    s.Seconds(1.05f);
    EXPECT_TRUE(sensor.CanMove());
    EXPECT_TRUE(simple->IsMoving());

    // A point 0.9 m ahead already counts as reached. It is measured from the current position
    // because the walker has moved since the start.
    simple->SetMovePoint(npc.GetTransform().Position() + engine::Vector3(0, 0, 0.9f));
    s.world.Step();
    EXPECT_FALSE(simple->IsMoving());
}

TEST(SimpleHumanoidControllerTest, SmallTurnsCloseQuicklyLargeOnesTakeLonger) {
    // The angle left after a quarter second, for a point 10 degrees and 170 degrees off.
    float left[2] = {0, 0};
    const float angles[2] = {10, 170};
    for (int i = 0; i < 2; ++i) {
        Street s;
        HumanoidNPC& npc = s.Walker();
        auto* simple = dynamic_cast<SimpleHumanoidController*>(npc.CurrentController());
        const float a = engine::Deg2Rad * angles[i];
        // The angle is measured from +Z toward +X at a distance of 10 m. For 10 degrees the point
        // is about (1.74, 0, 9.85), for 170 degrees about (1.74, 0, -9.85).
        simple->SetMovePoint({10 * std::sin(a), 0, 10 * std::cos(a)});
        s.Seconds(0.25f);
        // The direction is taken afresh because the body may have moved during the quarter second.
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp.
        const engine::Vector3 to = engine::Normalize(simple->MovePoint - npc.GetTransform().Position());
        left[i] = engine::Rad2Deg * std::acos(std::clamp(engine::Dot(npc.GetTransform().Forward(), to), -1.0f, 1.0f));
    }
    // The small turn is all but finished, while the large one still has more than half of its 170
    // degrees to go in the same time.
    EXPECT_LT(left[0], 0.5f);
    EXPECT_GT(left[1], 90.0f);
}

// A sidewalk: 0 -> 1 -> 2 along +Z, 10 m apart, two-way; point 3 off to the side has no links.
struct Sidewalk : Street {
    TrafficManager* traffic = nullptr;
    // Shared with the traffic manager, so the tests can recognise a route's points by comparing
    // addresses with the items of this map.
    std::shared_ptr<RoadMap> map;

    Sidewalk() {
        auto point = [](engine::Vector3 p, std::vector<int> links) {
            RoadMapPoint r;
            r.Point = p;
            r.LinkedPointIndexes = std::move(links);
            return r;
        };
        map = std::make_shared<RoadMap>(std::vector<RoadMapPoint>{point({0, 0, 0}, {1}), point({0, 0, 10}, {0, 2}),
                                                                  point({0, 0, 20}, {1}), point({30, 0, 30}, {})});
        engine::GameObject& viewer = engine::GameObject::Create("Main Camera");
        viewer.SetTag("MainCamera");
        viewer.AddComponent<engine::Camera>();
        engine::GameObject::Create("Sectors").AddComponent<core::SectorManager>();
        traffic = &engine::GameObject::Create("Traffic").AddComponentWith<TrafficManager>(
            [this](TrafficManager& t) { t.m_RoadMapPedestrian = map; });
        world.Step();
    }
    // Puts the walker on the pedestrian controller and returns it. The walker's Pedestrian
    // template must hold a PedestrianHumanoidController, since the cast result is dereferenced
    // directly.
    PedestrianHumanoidController& Pedestrian(HumanoidNPC& npc) {
        npc.ChangeController(NPCControllerType::Pedestrian);
        return *dynamic_cast<PedestrianHumanoidController*>(npc.CurrentController());
    }
};

TEST(PedestrianHumanoidControllerTest, StartsFromTheNearestLinkedSidewalkPointOrStands) {
    Sidewalk s;
    HumanoidNPC& walker = s.Walker({1, 0, 1});
    PedestrianHumanoidController& onWalk = s.Pedestrian(walker);
    // From (1, 0, 1) point 0 is nearest, about 1.4 m away, and its only link leads to point 1. The
    // target's z is compared with a tolerance, so it need not be the exact point.
    EXPECT_EQ(onWalk.CurrentFromPoint(), &s.map->Item(0));
    EXPECT_EQ(onWalk.CurrentToPoint(), &s.map->Item(1));
    EXPECT_EQ(onWalk.CurrentLine(), 1);
    EXPECT_NEAR(onWalk.MovePoint.z, 10, 0.5f);

    // The nearest point leads nowhere: the pedestrian stands where it is.
    HumanoidNPC& stander = s.Walker({29, 0, 29});
    PedestrianHumanoidController& standing = s.Pedestrian(stander);
    EXPECT_EQ(standing.CurrentFromPoint(), nullptr);
    EXPECT_EQ(standing.MovePoint, engine::Vector3(29, 0, 29));
    s.Seconds(1);
    EXPECT_FALSE(standing.IsMoving());
}

TEST(PedestrianHumanoidControllerTest, AnArrivalTakesTheNextRouteAndABlockOfOverFourSecondsTurnsBack) {
    Sidewalk s;
    HumanoidNPC& npc = s.Walker({0, 0, 9.5f});
    PedestrianHumanoidController& walker = s.Pedestrian(npc);
    // The path is set by hand so the body, at z = 9.5, is half a metre short of its goal. Point 1
    // links to 0 and 2; since the route may not return to 0, the next goal can only be 2.
    walker.InitPedestrianPath(s.map, &s.map->Item(0), &s.map->Item(1), 1);
    // At the end of 0 -> 1 already: the next route leaves from 1, never straight back.
    s.Seconds(0.6f);
    EXPECT_EQ(walker.CurrentFromPoint(), &s.map->Item(1));
    EXPECT_EQ(walker.CurrentToPoint(), &s.map->Item(2));

    // Blocked in front: it stands, and after more than 4 s it turns back along the segment.
    DummyNPCSensor& sensor = npc.GetGameObject().AddComponent<DummyNPCSensor>();
    walker.ObstacleSensor.Reset(&sensor);
    auto& blocker = npc.GetGameObject().AddComponent<engine::SphereCollider>();
    // Runs up to 300 frames, five seconds, and leaves early once the pedestrian has turned. The
    // block is renewed each frame because a sensor left alone clears again after about a second.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        sensor.OnTriggerStay(blocker);
        s.world.Step();
        if (walker.CurrentFromPoint() == &s.map->Item(2)) break;
    }
    EXPECT_EQ(walker.CurrentFromPoint(), &s.map->Item(2));
    EXPECT_EQ(walker.CurrentToPoint(), &s.map->Item(1));
    EXPECT_GT(engine::Time::ScaledTime(), 4.0f);
}

TEST(TalkingObjectTest, APhraseWaitsItsClipLengthAndTwiceThatWhenSaid) {
    struct Case {
        float chance;
        size_t played;
        float wait;
    };
    // With chance 0 nothing is said, yet the next attempt still waits the clip's 1.5 s. With
    // chance 1 the phrase plays and the wait doubles to 3.0 s.
    for (const Case& c : {Case{0, 0, 1.5f}, Case{1, 1, 3.0f}}) {
        Street s;
        core::testing::RecordingPlayback playback;
        HumanoidNPC& npc = s.Walker();
        TalkingObject& phrases = *npc.NPCPhrases.Get();
        phrases.Phrases = {{PhraseType::Alarm, {{"alarm", 1.5f}}, c.chance}};
        const float now = engine::Time::ScaledTime();
        npc.TryTalk(PhraseType::Alarm);
        EXPECT_EQ(playback.played.size(), c.played) << "chance " << c.chance;
        EXPECT_FLOAT_EQ(phrases.nextAvaibleTalkTime, now + c.wait);
        // No time has passed since the first attempt. With chance 1 the phrase would play again if
        // the wait did not hold it back.
        npc.TryTalk(PhraseType::Alarm);
        EXPECT_EQ(playback.played.size(), c.played) << "again before the wait, chance " << c.chance;
        npc.TryTalk(PhraseType::Greeting);
        EXPECT_EQ(playback.played.size(), c.played) << "a kind without a phrase";
    }
}

TEST(TalkingObjectTest, GreetsOnlyWhileTheSimpleControllerRuns) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    TalkingObject& phrases = *npc.NPCPhrases.Get();
    EXPECT_TRUE(phrases.IsGreetingAvaible());
    // Only the controller changes here; body and phrases stay the same, so the refusal to greet
    // must come from the controller type.
    npc.ChangeController(NPCControllerType::Smart);
    EXPECT_FALSE(phrases.IsGreetingAvaible());
}

TEST(ForceGetOutResetTest, ClearsTheForcedGetOutOncePerEntryNearTheStateEnd) {
    engine::World world{Street::Options()};
    engine::Animator& animator = engine::GameObject::Create("Npc").AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorController::Load("animators/npc"));
    ForceGetOutReset reset;
    engine::AnimatorStateInfo state;
    reset.OnStateEnter(animator, state, 0);
    animator.SetBool("ForceGet", true);
    // The flag survives 0.5 and 0.9 and falls at 0.95, so the reset point lies above 0.9 and no
    // later than 0.95.
    for (float t : {0.5f, 0.9f}) {
        state.normalizedTime = t;
        reset.OnStateUpdate(animator, state, 0);
        EXPECT_TRUE(animator.GetBool("ForceGet")) << t;
    }
    state.normalizedTime = 0.95f;
    reset.OnStateUpdate(animator, state, 0);
    EXPECT_FALSE(animator.GetBool("ForceGet"));
    // Raising the flag again within the same entry must stick, although the time is still 0.95.
    // Only a new OnStateEnter arms the reset, and the update after it then clears the flag at
    // once.
    animator.SetBool("ForceGet", true);
    reset.OnStateUpdate(animator, state, 0);
    EXPECT_TRUE(animator.GetBool("ForceGet")) << "once per entry";
    reset.OnStateEnter(animator, state, 0);
    reset.OnStateUpdate(animator, state, 0);
    EXPECT_FALSE(animator.GetBool("ForceGet"));
}

}  // namespace
}  // namespace game::city::testing
