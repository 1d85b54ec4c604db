/*
 * Builds small boss state graphs, in code or from JSON, steps a world frame by frame and checks
 * which state the StateController is in afterwards. A graph owns its states, and transitions point
 * at them without owning them. SetupAI enters the start state; from then on world steps run the
 * state's actions, advance its timer and try its transitions. The JSON tests check how much of a
 * graph survives bad data and what is logged. The last ones drive actions through BossMovment to
 * see the boss walk and turn. A frame lasts 1/60 s, which the frame counts below rely on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/prefabs/boss_prefabs.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "missions/bosses/boss_actions.h"
#include "missions/bosses/boss_animation_controller.h"
#include "missions/bosses/boss_assets.h"
#include "missions/bosses/boss_decisions.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_movment.h"
#include "missions/bosses/boss_player_transform_tracker.h"
#include "missions/bosses/boss_state_controller.h"
#include "tests/engine/navigation/nav_test_scene.h"

namespace game::missions {
namespace {

// A decision with a fixed answer.
class Answer : public Decision {
public:
    explicit Answer(bool value) : value(value) {}
    bool Decide(StateController&) override { return value; }
    bool value;
};

// Counts its runs.
class Counter : public Action {
public:
    void Act(StateController&) override { ++runs; }
    int runs = 0;
};

// A boss with a hit entity and a controller over a graph that starts empty. The world is declared
// before the raw pointers and must exist before the constructor body creates the boss. The graph
// is shared with the controller, so states a test adds later are seen by it without another
// assignment.
struct MachineWorld {
    engine::LogCapture log;
    engine::World world;
    std::shared_ptr<AIGraph> graph = std::make_shared<AIGraph>();
    StateController* controller = nullptr;
    BossHitEntity* hit = nullptr;

    MachineWorld() {
        engine::GameObject& boss = engine::GameObject::Create("Boss");
        hit = &boss.AddComponent<BossHitEntity>();
        controller = &boss.AddComponentWith<StateController>([&](StateController& c) {
            c.m_AiGragh = graph;
            c.m_HitEntity.Reset(hit);
        });
    }

    // The vector holds pointers to states, so a returned reference stays valid when later calls
    // make the vector grow. Transitions and m_StartState keep plain addresses and depend on this.
    State& Add(const std::string& name) {
        graph->states.push_back(std::make_unique<State>());
        graph->states.back()->name = name;
        return *graph->states.back();
    }
    // A null yes or no is an empty outcome: the decision is made but leads nowhere. The order of
    // Link calls is the order in which the transitions are tried.
    static void Link(State& from, std::shared_ptr<Decision> decision, const State* yes, const State* no) {
        State::Transition t;
        t.decision = std::move(decision);
        t.trueState = yes;
        t.falseState = no;
        from.transitions.push_back(t);
    }
    // The start state has to be set before SetupAI, because activation enters it at once rather
    // than on the next frame.
    void Start(const State& start) {
        graph->m_StartState = &start;
        controller->SetupAI(true, {});
    }
};

// In the third case the first decision is false and its false outcome is empty, so the second is
// asked; it is false as well and leads to C. Were an empty outcome to end the search, the boss
// would stay in Start.
TEST(BossStateMachine, TransitionsAreTriedInOrderAndAnEmptyOutcomeFallsThrough) {
    struct Case {
        const char* name;
        bool first, second;
        const char* expected;
    };
    // The first transition leads to A only when true, the second to B when true, C when false.
    const Case cases[] = {
        {"first true wins", true, true, "A"},
        {"empty outcome falls through to true", false, true, "B"},
        {"empty outcome falls through to false", false, false, "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MachineWorld m;
        State& start = m.Add("Start");
        const State& a = m.Add("A");
        const State& b = m.Add("B");
        const State& cState = m.Add("C");
        // Only the true side is connected, which makes a false answer here the fall-through that
        // the cases need.
        MachineWorld::Link(start, std::make_shared<Answer>(c.first), &a, nullptr);
        MachineWorld::Link(start, std::make_shared<Answer>(c.second), &b, &cState);
        m.Start(start);
        // A single frame must be enough to try both transitions; if they were spread over frames,
        // the boss would still be in Start in the last two cases.
        m.world.Step();
        ASSERT_NE(m.controller->currentState(), nullptr);
        EXPECT_EQ(m.controller->currentState()->name, c.expected);
    }
}

TEST(BossStateMachine, AStateWithoutAnOutcomeKeepsTheBossAndItsActionsRunEveryFrame) {
    MachineWorld m;
    State& start = m.Add("Start");
    auto counter = std::make_shared<Counter>();
    start.actions.push_back(counter);
    MachineWorld::Link(start, std::make_shared<Answer>(true), nullptr, nullptr);
    m.Start(start);
    // Thirty frames of 1/60 s give the 0.5 s expected on the timer. The count of exactly 30 also
    // shows that SetupAI does not run the actions itself, which would make it 31.
    m.world.Step(30);
    EXPECT_EQ(m.controller->currentState(), &start);
    EXPECT_EQ(counter->runs, 30);
    EXPECT_NEAR(m.controller->stateTimeElapsed, 0.5f, 1e-3f);
}

// The second transition leads from Start back to Start on each frame. Entering a state resets its
// timer even when it is the state being left, so the 3 s limit is out of reach however long the
// boss stays.
TEST(BossStateMachine, ReenteringTheStateRestartsItsTimerSoTimeOverNeverFires) {
    MachineWorld m;
    State& start = m.Add("Start");
    const State& after = m.Add("After");
    auto timeOver = std::make_shared<TimeOverStateDesition>();
    timeOver->time = 3;
    MachineWorld::Link(start, timeOver, &after, nullptr);
    MachineWorld::Link(start, std::make_shared<Answer>(true), &start, nullptr);
    m.Start(start);
    // 300 frames are 5 s, well beyond the 3 s limit, so a timer that survived the re-entry would
    // have led to After.
    m.world.Step(300);
    EXPECT_EQ(m.controller->currentState(), &start);
    // The timer is exactly zero, not one frame long: within a frame it is advanced before the
    // transition resets it.
    EXPECT_FLOAT_EQ(m.controller->stateTimeElapsed, 0);

    // Without the re-entry it fires once more than 3 s have passed.
    start.transitions.pop_back();
    // The timer starts from the zero left by the last re-entry. 180 frames bring it to 3 s, which
    // is not yet more than the limit, and frame 181 goes over it. The edited transition list takes
    // effect directly because the controller works on the same graph.
    m.world.Step(180);
    EXPECT_EQ(m.controller->currentState(), &start);
    m.world.Step();
    EXPECT_EQ(m.controller->currentState(), &after);
}

// With 1000 health, a hit of 500 leaves a status of 0.5 and the strict comparison holds the boss
// in Start. One more point gives 499 / 1000 = 0.499 and the next frame moves it to Hurt.
TEST(BossStateMachine, HalfHealthDecisionFiresOnTheFirstFrameBelowHalf) {
    MachineWorld m;
    HitEntityConfig config;
    config.m_BaseHp = 1000;
    // The base health has to be in place before the hits, since GetHpStatus reports a share of it.
    m.hit->Setup(config);
    State& start = m.Add("Start");
    const State& hurt = m.Add("Hurt");
    MachineWorld::Link(start, std::make_shared<HealthLowerThanDecision>(), &hurt, nullptr);
    m.Start(start);

    m.hit->OnHit(player::DamageType::Bullet, nullptr, 500, {}, {});
    EXPECT_FLOAT_EQ(m.hit->GetHpStatus(), 0.5f);
    m.world.Step();
    EXPECT_EQ(m.controller->currentState(), &start) << "exactly half is not below half";
    m.hit->OnHit(player::DamageType::Bullet, nullptr, 1, {}, {});
    m.world.Step();
    EXPECT_EQ(m.controller->currentState(), &hurt);
}

// A null target is refused by the return value, and the refusal must come before the timer is
// reset: after ten frames it still holds about 0.17 s.
TEST(BossStateMachine, TransitionToAnEmptyStateChangesNothing) {
    MachineWorld m;
    State& start = m.Add("Start");
    m.Start(start);
    m.world.Step(10);
    EXPECT_FALSE(m.controller->TransitionToState(nullptr));
    EXPECT_EQ(m.controller->currentState(), &start);
    EXPECT_GT(m.controller->stateTimeElapsed, 0);
}

// The decision is an object shared by name between the boss graph and whoever tracks the player.
// Decide does more than answer: when it is true it also writes the player's transform into the
// controller's chaseTarget, which is why the target is checked after each true answer.
TEST(BossStateMachine, PlayerDecisionIsFilledByTheTrackerAndSetsTheChaseTarget) {
    MachineWorld m;
    auto decision = BossAssets::Instance().PlayerDecision("PlayerTransform");
    EXPECT_FALSE(decision->Decide(*m.controller));
    engine::GameObject& hero = engine::GameObject::Create("Hero");
    // No frame is stepped between adding the tracker and asking the decision, so the tracker has
    // to fill it as soon as it is added.
    hero.AddComponentWith<PlayerTransformTracker>([&](PlayerTransformTracker& t) { t.decision = decision; });
    EXPECT_TRUE(decision->Decide(*m.controller));
    EXPECT_EQ(m.controller->chaseTarget.Get(), &hero.GetTransform());

    // A destroyed player is replaced by the next tracker enabled.
    engine::DestroyImmediate(&hero);
    // The decision must notice the destroyed transform by itself; answering true here would hand
    // the boss a target that no longer exists.
    EXPECT_FALSE(decision->Decide(*m.controller));
    engine::GameObject& next = engine::GameObject::Create("Hero2");
    next.AddComponentWith<PlayerTransformTracker>([&](PlayerTransformTracker& t) { t.decision = decision; });
    EXPECT_TRUE(decision->Decide(*m.controller));
    EXPECT_EQ(m.controller->chaseTarget.Get(), &next.GetTransform());
}

TEST(BossGraph, PortsResolveToTheirStatesAndUnknownPortsLeadNowhere) {
    engine::LogCapture log;
    engine::World world;
    // A transition names two ports, and the state's ports table maps those names to states. The
    // data covers four kinds of port: one that names a state, one that is null on purpose, one
    // absent from the table ("missing") and one whose value is not the name of any state ("Note").
    const engine::Json json = engine::Json::parse(R"({
        "start": "A",
        "states": [
            {"name": "A", "actions": [{"type": "PatrolAction"}, {"type": "Dance"}],
             "transitions": [
                {"decision": {"type": "RangeDecision", "range": 6}, "truePort": "near", "falsePort": "far"},
                {"decision": {"type": "TimeOverStateDesition", "time": 2}, "truePort": "late", "falsePort": "missing"},
                {"decision": {"type": "HealthLowerThanDecision"}, "truePort": "hurt", "falsePort": "fine"}],
             "ports": {"near": "B", "far": null, "late": "B", "hurt": "Note", "fine": "A"}},
            {"name": "B"}
        ]})");
    std::shared_ptr<AIGraph> graph = AIGraph::FromJson(json);
    ASSERT_NE(graph, nullptr);
    const State* a = graph->FindState("A");
    const State* b = graph->FindState("B");
    ASSERT_EQ(graph->m_StartState, a);
    ASSERT_EQ(a->actions.size(), 1u) << "the unknown action is skipped";
    ASSERT_EQ(a->transitions.size(), 3u);
    EXPECT_EQ(a->transitions[0].trueState, b);
    EXPECT_EQ(a->transitions[0].falseState, nullptr) << "unconnected";
    // The port "late" does lead to B, yet trueState is null: one unknown port name leaves both
    // ends of the transition empty. A port that is known but names no state clears only its own
    // end, so transition 2 loses "hurt" and keeps "fine".
    EXPECT_EQ(a->transitions[1].trueState, nullptr) << "a missing port name leaves the transition unresolved";
    EXPECT_EQ(a->transitions[2].trueState, nullptr) << "not a state";
    EXPECT_EQ(a->transitions[2].falseState, a);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "missing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Dance"));

    // Without a states list there is nothing to run, so the result is null and the log entry is an
    // error, where a bad part of a graph gives a warning.
    EXPECT_EQ(AIGraph::FromJson(engine::Json::parse(R"({"start": "A"})")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no states"));
}

// A graph with one damaged entry (an action, a transition or a state) put in: the entry is
// logged with its place and left out, and the graph reads as it does without it.
TEST(BossGraph, ADamagedEntryIsLoggedWithItsPlaceAndRefusedTheRestLoads) {
    // A case fills one of the three slots, action, transition or state, and leaves the other two
    // blank. The last field is the text the warning has to contain, with the path down to the bad
    // value.
    struct Case {
        const char* name;
        const char* action;
        const char* transition;
        const char* state;
        const char* logged;
    };
    // Two routes catch a number too large for an int. Written as 1e10 it is read as a floating
    // point value and refused for its kind; written as 10000000000 it is an integer, but above
    // 2147483647, and is refused for its range.
    const Case cases[] = {
        {"a weapon index of the wrong kind", R"({"type": "AttackAction", "indexWeapon": "x"})", "", "",
         "bosses/test.states[0].actions[1].indexWeapon: expected an integer, found string; skipped"},
        {"a weapon index past an int", R"({"type": "AttackAction", "indexWeapon": 1e10})", "", "",
         "bosses/test.states[0].actions[1].indexWeapon: expected an integer, found 10000000000.0; skipped"},
        {"a whole weapon index past an int", R"({"type": "AttackAction", "indexWeapon": 10000000000})", "", "",
         "bosses/test.states[0].actions[1].indexWeapon: 10000000000 is out of range; skipped"},
        {"a way point index past an int", R"({"type": "WalkToPoint", "indexLevelPoint": 1e10})", "", "",
         "bosses/test.states[0].actions[1].indexLevelPoint: expected an integer, found 10000000000.0; skipped"},
        {"a stop flag of the wrong kind", R"({"type": "AttackAction", "stopMove": "yes"})", "", "",
         "bosses/test.states[0].actions[1].stopMove: expected a boolean, found string; skipped"},
        {"an action without its type", R"({"turnSpeed": 90})", "", "",
         "bosses/test.states[0].actions[1].type: missing; skipped"},
        {"an unknown action", R"({"type": "Dance"})", "", "",
         "bosses/test.states[0].actions[1].type: unknown action \"Dance\"; skipped"},
        {"a decision's range of the wrong kind", "",
         R"({"decision": {"type": "RangeDecision", "range": "far"}, "truePort": "near", "falsePort": "far"})", "",
         "bosses/test.states[0].transitions[1].decision.range: expected a number, found string; skipped"},
        {"a port name of the wrong kind", "", R"({"truePort": 5, "falsePort": "far"})", "",
         "bosses/test.states[0].transitions[1].truePort: expected a string, found number; skipped"},
        {"a state without a name", "", "", R"({"actions": [{"type": "ChaseAction"}]})",
         "bosses/test.states[1].name: missing; skipped"},
        {"a port leading to a number", "", "", R"({"name": "C", "ports": {"out": 5}})",
         "bosses/test.states[1].ports.out: expected a string, found number; skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::LogCapture log;
        // The comma belongs to the entry, so a blank slot adds nothing and the surrounding list
        // stays valid JSON.
        auto slot = [](const char* entry) { return *entry ? std::string(entry) + ", " : std::string(); };
        // The damaged entry sits between two good ones, or between A and B for a state. That gives
        // it index 1 in its list and proves that reading goes on after it.
        const std::string text =
            R"({"start": "A", "states": [
            {"name": "A", "actions": [{"type": "PatrolAction"}, )" +
            slot(c.action) +
            R"({"type": "AttackAction", "indexWeapon": 1, "stopMove": true}],
             "transitions": [{"decision": {"type": "RangeDecision", "range": 6}, "truePort": "near", "falsePort": "far"}, )" +
            slot(c.transition) +
            R"({"decision": {"type": "HealthLowerThanDecision"}, "truePort": "hurt", "falsePort": "far"}],
             "ports": {"near": "B", "far": null, "hurt": "B"}}, )" +
            slot(c.state) + R"({"name": "B", "actions": [{"type": "ChaseAction"}]}]})";
        std::optional<engine::Json> json = engine::ParseJson(text);
        ASSERT_TRUE(json);
        // The second argument is the name put in front of logged paths, as in
        // "bosses/test.states[0]".
        std::shared_ptr<AIGraph> graph = AIGraph::FromJson(*json, "bosses/test");
        ASSERT_NE(graph, nullptr);
        // For the state cases this shows that a bad name or port value drops the whole state and
        // not just the field.
        ASSERT_EQ(graph->states.size(), 2u);
        const State* a = graph->FindState("A");
        const State* b = graph->FindState("B");
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(graph->m_StartState, a);
        ASSERT_EQ(a->actions.size(), 2u);
        // In the action cases the attack stands at index 2 in the JSON and moves up to 1 once the
        // bad entry is left out. Logged indexes count the JSON entries, so they can differ from
        // positions in the loaded graph.
        auto* attack = dynamic_cast<AttackAction*>(a->actions[1].get());
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(attack->indexWeapon, 1);
        EXPECT_TRUE(attack->stopMove);
        ASSERT_EQ(a->transitions.size(), 2u);
        EXPECT_EQ(a->transitions[0].trueState, b);
        EXPECT_NE(dynamic_cast<HealthLowerThanDecision*>(a->transitions[1].decision.get()), nullptr);
        EXPECT_EQ(a->transitions[1].trueState, b);
        EXPECT_EQ(b->actions.size(), 1u);
        // One damaged entry gives one warning. A second would mean that the skipped entry was
        // still used somewhere, for example when its ports were resolved.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    }
}

// A boss graph asset that cannot be read is reported once, however many bosses ask for it.
TEST(BossGraph, AnAssetThatCannotLoadIsReportedOnce) {
    // The three texts fail at different stages: no states at all, states given as an object
    // instead of a list, and text that breaks off before it is valid JSON.
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"no states", R"({"start": "A"})"},
        {"states of the wrong kind", R"({"start": "A", "states": {"name": "A"}})"},
        {"not JSON", R"({"start": )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        // The same asset name is used for each case but in a new world, and the error is expected
        // again each time, so the memory of a failed load must not outlive its world.
        world.resources.AddText("bosses/broken", c.text);
        engine::LogCapture log;
        EXPECT_EQ(AIGraph::Load("bosses/broken"), nullptr);
        EXPECT_EQ(AIGraph::Load("bosses/broken"), nullptr);
        // Both loads return null, but the second one has to stay silent.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "bosses/broken"));
    }
}

// The shipped graph with one attack's weapon index damaged: the boss is still built and runs
// every state of the graph, the damaged state without its attack.
TEST(BossGraph, TheShippedBossIsBuiltWithADamagedAttack) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    engine::World world(options);
    content::Register(world);
    // The shipped graph is read, changed in memory and registered again under its own name. This
    // has to happen before the prefab is instantiated, because the boss takes its graph by that
    // name.
    std::optional<engine::Json> shipped = world.resources.LoadJson("bosses/boss_graph");
    ASSERT_TRUE(shipped);
    engine::Json& smash = (*shipped)["states"][3];
    // The state is picked by position, so its name is checked first; if the graph is reordered,
    // the test stops here instead of damaging another state.
    ASSERT_EQ(smash["name"], "Smash");
    smash["actions"][0]["indexWeapon"] = "x";
    world.resources.AddText("bosses/boss_graph", shipped->dump());
    engine::LogCapture log;
    engine::GameObject* boss = world.prefabs.Instantiate(content::kBossPrefab);
    ASSERT_NE(boss, nullptr);
    const StateController* controller = boss->GetComponent<StateController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->m_AiGragh, nullptr);
    // All seven states remain, Smash among them: a bad action costs the state that action only, so
    // transitions into Smash still find it.
    EXPECT_EQ(controller->m_AiGragh->states.size(), 7u);
    EXPECT_EQ(controller->m_AiGragh->m_StartState, controller->m_AiGragh->FindState("Patrol"));
    EXPECT_TRUE(controller->m_AiGragh->FindState("Smash")->actions.empty());
    ASSERT_EQ(controller->m_AiGragh->FindState("Rocket")->actions.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "bosses/boss_graph.states[3].actions[0].indexWeapon: expected an integer, found string"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// The boss starts 10 m from the first way point. The index should run 0, 1, 2 and then wrap to 0,
// and the fifth entry shows that the second lap goes on in the same order.
TEST(BossPatrol, WalksTheWayPointsInALoop) {
    engine::World world;
    nav_test::LoadYard(world);
    engine::GameObject& boss = engine::GameObject::Create("Boss");
    boss.GetTransform().SetPosition({-20, 0, 10});
    auto& agent = boss.AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
        a.speed = 6;
        a.acceleration = 30;
        a.stoppingDistance = 1;
    });
    // Agent, movement and controller are created in this order because each later one is given a
    // reference to the one before.
    auto& movement = boss.AddComponentWith<BossMovment>([&](BossMovment& m) { m.m_NavMeshAgent.Reset(&agent); });
    auto graph = std::make_shared<AIGraph>();
    graph->states.push_back(std::make_unique<State>());
    graph->states[0]->actions.push_back(std::make_shared<PatrolAction>());
    graph->m_StartState = graph->states[0].get();
    auto& controller = boss.AddComponentWith<StateController>([&](StateController& c) {
        c.m_AiGragh = graph;
        c.m_Movment.Reset(&movement);
    });
    controller.SetupAI(true, {{{-20, 0, 20}, {}}, {{-10, 0, 20}, {}}, {{-10, 0, 10}, {}}});

    std::vector<int32_t> visited{controller.nextWayPoint};
    // Only changes of the index are recorded. The four arrivals needed cover about 44 m (10 + 10 +
    // 10 + 14.1), some 7.4 s at speed 6, so the limit of 2400 frames, or 40 s, matters only when
    // the boss gets stuck.
    for (int frame = 0; frame < 60 * 40 && visited.size() < 5; ++frame) {
        world.Step();
        if (controller.nextWayPoint != visited.back()) visited.push_back(controller.nextWayPoint);
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{0, 1, 2, 0, 1}));
}

// SetupAI(false) still stores the way points but enters no state and switches the agent off. A
// later SetupAI(true) has to undo both, so a boss can be prepared first and activated afterwards.
TEST(BossPatrol, SetupWithoutActivationLeavesTheAgentOffAndTheMachineIdle) {
    MachineWorld m;
    auto& agent = m.controller->GetGameObject().AddComponent<engine::NavMeshAgent>();
    State& start = m.Add("Start");
    m.graph->m_StartState = &start;
    m.controller->SetupAI(false, {{{1, 0, 1}, {}}});
    EXPECT_FALSE(agent.Enabled());
    EXPECT_EQ(m.controller->currentState(), nullptr);
    EXPECT_EQ(m.controller->m_WayPoints.size(), 1u);
    m.controller->SetupAI(true, {});
    EXPECT_TRUE(agent.Enabled());
    EXPECT_EQ(m.controller->currentState(), &start);
}

// At 120 radians a second one frame turns up to 2 radians, more than the quarter turn of about
// 1.57, so the boss faces the target after a single step. Read as degrees, the same frame would
// turn it by 2 degrees and the dot product would be near 0.035. While m_Action is set, the plain
// turn is held back and the attack's turn is not.
TEST(BossTurning, TurnSpeedsAreRadiansASecondAndOnlyTheAttackTurnsWhileBusy) {
    struct Case {
        const char* name;
        bool attack;  // AttackAction (searchingTurnSpeed x 2) instead of RotateToChaserAction (120)
        bool busy;
        bool turned;
    };
    const Case cases[] = {
        {"turn", false, false, true},
        {"turn while busy", false, true, false},
        {"attack turn", true, false, true},
        {"attack turn while busy", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        engine::World world(options);
        engine::GameObject& boss = engine::GameObject::Create("Boss");
        auto& animator = boss.AddComponent<engine::Animator>();
        animator.SetController(engine::AnimatorController::Load("animators/boss"));
        auto& animation = boss.AddComponent<BossAnimationController>();
        // Links the movement to the component whose m_Action flag marks the boss as busy.
        auto& movement =
            boss.AddComponentWith<BossMovment>([&](BossMovment& m) { m.m_BossAnimationController.Reset(&animation); });
        engine::GameObject& target = engine::GameObject::Create("Target");
        target.GetTransform().SetPosition({10, 0, 0});
        auto graph = std::make_shared<AIGraph>();
        graph->states.push_back(std::make_unique<State>());
        if (c.attack) {
            auto attack = std::make_shared<AttackAction>();
            attack->rotateToTarget = true;
            graph->states[0]->actions.push_back(attack);
        } else {
            graph->states[0]->actions.push_back(std::make_shared<RotateToChaserAction>());
        }
        graph->m_StartState = graph->states[0].get();
        auto& controller = boss.AddComponentWith<StateController>([&](StateController& sc) {
            sc.m_AiGragh = graph;
            sc.m_Movment.Reset(&movement);
            sc.chaseTarget.Reset(&target.GetTransform());
        });
        controller.SetupAI(true, {});
        animation.m_Action = c.busy;
        // A quarter turn is less than one frame's worth at these speeds.
        world.Step();
        // The dot product is the cosine of the angle to the target: 1 when the boss faces it, 0
        // when it still stands at the right angle it began with.
        const float toTarget = glm::dot(boss.GetTransform().Forward(), engine::Vector3(1, 0, 0));
        if (c.turned)
            EXPECT_NEAR(toTarget, 1, 1e-3f);
        else
            EXPECT_NEAR(toTarget, 0, 1e-3f);
    }
}

}  // namespace
}  // namespace game::missions
