/*
 * Checks whom the fighting controller accepts as a target, whom it picks, and when it fights,
 * flees or goes back to the quiet controller. Fighter turns a street walker into a fighter and
 * places other entities along z. The tests fill the personal, sight and secondary lists, then
 * either ask for the chosen target directly or run one decision with SlowUpdate and read the state
 * or the log. The last test lets street time run instead, because it is about how long the search
 * lasts.
 */
#include "city/combat_ai/smart_humanoid_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/npc/body_part_damage_reciever.h"
#include "tests/city/npc_street.h"

namespace game::city::testing {
namespace {

// A civilian walker that has just been made to fight.
struct Fighter {
    // The street must come first: npc is bound to a walker taken from it, and members are built in
    // the order they are declared.
    Street s;
    HumanoidNPC& npc = s.Walker();
    SmartHumanoidController* smart = nullptr;

    Fighter() {
        // The cast gives null if the walker's new controller is of another type, and the next line
        // uses the result at once, so the walker needs a Smart controller.
        smart = dynamic_cast<SmartHumanoidController*>(npc.ChangeController(NPCControllerType::Smart));
        // Neutral gang members count as enemies only for a maniac.
        smart->IsFCKingManiac = true;
    }
    // Replaces whatever position the street gave the entity, so distance from the origin depends
    // on z alone. The name is what the choice and log tests compare later.
    player::HitEntity& At(Faction faction, float z, const char* name) {
        player::HitEntity& e = s.Attacker(faction, name);
        e.GetTransform().SetPosition({0, 0, z});
        return e;
    }
    // The range is an output of the search that these tests have no use for, so it is dropped.
    player::HitEntity* Chosen() {
        float range = 0;
        return smart->FindNearesEnemyTarget(range);
    }
};

// Which lists hold a candidate, and which one wins.
struct ChoiceCase {
    const char* name;
    bool personal, sight, secondary;
    // Null means that nobody may be chosen.
    const char* winner;
};

class SmartTargetChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The distances run against the list order: Personal is 30 away and Secondary only 3. A search for
// the nearest over all lists would return Secondary in the first case, where Personal has to win.
TEST_P(SmartTargetChoice, PersonalThenSightThenSecondaryWhateverTheRange) {
    Fighter f;
    const ChoiceCase& c = GetParam();
    // The farther the list is searched first.
    player::HitEntity& personal = f.At(Faction::Gang, -30, "Personal");
    player::HitEntity& sight = f.At(Faction::Gang, -10, "Sight");
    player::HitEntity& secondary = f.At(Faction::Gang, -3, "Secondary");
    // Pushed straight into the list, so no check or side effect of AddPersonalTarget plays a part
    // in the case.
    if (c.personal) f.smart->personalTargets.emplace_back(&personal);
    // The flag selects the list: false is the sight sensor, true the secondary one.
    if (c.sight) f.smart->AddTarget(&sight, false);
    if (c.secondary) f.smart->AddTarget(&secondary, true);
    player::HitEntity* chosen = f.Chosen();
    if (c.winner == nullptr) {
        EXPECT_EQ(chosen, nullptr);
    } else {
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->GetGameObject().Name(), c.winner);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, SmartTargetChoice,
                         ::testing::Values(ChoiceCase{"AllThree", true, true, true, "Personal"},
                                           ChoiceCase{"SightAndSecondary", false, true, true, "Sight"},
                                           ChoiceCase{"SecondaryOnly", false, false, true, "Secondary"},
                                           ChoiceCase{"Nothing", false, false, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// The friend is refused when it is added, by all three ways in and even with the maniac mark set.
// The dead are handled later: a target that dies after it was accepted is removed by the next
// search, which then returns null.
TEST(SmartHumanoidController, AFriendIsNeverTakenAndTheDeadAreDropped) {
    Fighter f;
    player::HitEntity& cop = f.At(Faction::Police, -2, "Cop");
    f.smart->AddPersonalTarget(&cop);
    f.smart->AddTarget(&cop, false);
    f.smart->AddTarget(&cop, true);
    EXPECT_TRUE(f.smart->personalTargets.empty());
    EXPECT_TRUE(f.smart->targetInSightSensor.empty());
    EXPECT_TRUE(f.smart->secondaryTargetInSightSensor.empty());

    player::HitEntity& gang = f.At(Faction::Gang, -2, "Gang");
    f.smart->AddPersonalTarget(&gang);
    gang.Dead = true;
    EXPECT_EQ(f.Chosen(), nullptr);
    EXPECT_TRUE(f.smart->personalTargets.empty());
    EXPECT_TRUE(f.smart->targetInSightSensor.empty());
}

TEST(SmartHumanoidController, NothingUnderItsOwnBodyIsSighted) {
    Fighter f;
    // A hit box on the body's model, beside the controller rather than under it.
    auto& limb = engine::GameObject::Create("Limb").AddComponent<player::HitEntity>();
    // Gang is a faction this fighter would accept, so the refusal can only come from the limb
    // hanging under its own model.
    limb.Faction = Faction::Gang;
    limb.GetTransform().SetParent(f.npc.RootModel.Get(), false);
    f.smart->AddTarget(&limb, false);
    f.smart->AddTarget(&limb, true);
    EXPECT_TRUE(f.smart->targetInSightSensor.empty());
    EXPECT_TRUE(f.smart->secondaryTargetInSightSensor.empty());
}

// A sensor that meets a hit box on another NPC's head sights that NPC, not the box: the box
// never dies, so a fight against it would never end.
TEST(SmartHumanoidController, ABodyPartsHitBoxIsSightedAsItsBody) {
    Fighter f;
    player::HitEntity& gang = f.At(Faction::Gang, -2, "Gang");
    // Makes a hit box that belongs to the gang member in the hierarchy and passes its hits to the
    // given body.
    auto part = [&](const char* name, player::HitEntity* body) -> BodyPartDamageReciever& {
        auto& box = engine::GameObject::Create(name).AddComponent<BodyPartDamageReciever>();
        box.Faction = Faction::Gang;
        box.RerouteEntity.Reset(body);
        box.GetTransform().SetParent(&gang.GetTransform(), false);
        return box;
    };
    BodyPartDamageReciever& head = part("Head", &gang);
    f.smart->AddTarget(&head, false);
    // Head and chest both lead to the same gang member, so the second sighting must not add a
    // second entry; the size check below would then find 2.
    f.smart->AddTarget(&part("Chest", &gang), false);
    f.smart->AddTarget(&head, true);
    ASSERT_EQ(f.smart->targetInSightSensor.size(), 1u);
    EXPECT_EQ(f.smart->targetInSightSensor[0].Get(), &gang);
    ASSERT_EQ(f.smart->secondaryTargetInSightSensor.size(), 1u);
    EXPECT_EQ(f.smart->secondaryTargetInSightSensor[0].Get(), &gang);
    EXPECT_EQ(f.Chosen(), &gang);
}

// RerouteEntity is left unset, so there is no body to sight in its place, and the box itself must
// not be taken either, although its faction would do.
TEST(SmartHumanoidController, AHitBoxThatPassesItsHitsNowhereIsNoTarget) {
    Fighter f;
    auto& loose = engine::GameObject::Create("Loose").AddComponent<BodyPartDamageReciever>();
    loose.Faction = Faction::Gang;
    f.smart->AddTarget(&loose, false);
    EXPECT_TRUE(f.smart->targetInSightSensor.empty());
}

// The decision step's log lines by what the lists hold.
struct DecisionLogCase {
    const char* name;
    bool candidate;
    bool maniac;
    // Each of these must be logged, in whatever order, while the absent line must not appear.
    std::vector<std::string> lines;
    const char* absent;
};

class SmartDecisionLog : public ::testing::TestWithParam<DecisionLogCase> {};

TEST_P(SmartDecisionLog, WritesItsChoiceWhenAsked) {
    Fighter f;
    const DecisionLogCase& c = GetParam();
    f.smart->DebugLog = true;
    f.smart->IsFCKingManiac = c.maniac;
    // A neutral gang member: acceptable to a maniac only.
    if (c.candidate) f.smart->AddTarget(&f.At(Faction::Gang, -5, "Gang"), false);
    // Cleared after the candidate is added, so only what the decision itself writes is checked.
    f.s.log.Clear();
    f.smart->SlowUpdate();
    // Compares whole messages, so \"Gang\" is found only as a line of its own and not inside a
    // longer one that ends with the name.
    auto logged = [&](const std::string& line) {
        for (const auto& e : f.s.log.Entries()) {
            if (e.message == line) return true;
        }
        return false;
    };
    for (const std::string& line : c.lines) EXPECT_TRUE(logged(line)) << line;
    EXPECT_FALSE(logged(c.absent));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SmartDecisionLog,
    ::testing::Values(DecisionLogCase{"Empty", false, true, {"Вокруг ни души"}, "Не нашел подходящей цели"},
                      DecisionLogCase{"NoneAcceptable", true, false, {"Не нашел подходящей цели"}, "Gang"},
                      DecisionLogCase{"Chosen", true, true, {"Выбрал целью Gang", "Gang"}, "Вокруг ни души"}),
    [](const auto& info) { return std::string(info.param.name); });

// Temperament and health against fighting (outside the active sectors a flight gives up).
struct TemperCase {
    const char* name;
    ActionType type;
    // A share of the maximum health, from 0 to 1.
    float health;
    bool fights;
};

class SmartTemper : public ::testing::TestWithParam<TemperCase> {};

// A neutral fighter flees at 30 percent health and still fights at 31, so the limit itself counts
// as too weak. A coward flees even at full health, and an aggressive one fights on at 5 percent.
TEST_P(SmartTemper, FightsOrFleesByTemperAndHealth) {
    Fighter f;
    const TemperCase& c = GetParam();
    HumanoidStatusNPC& status = Street::StatusOf(f.npc);
    status.Health.Current = status.Health.Max * c.health;
    f.smart->NPCActionType = c.type;
    player::HitEntity& gang = f.At(Faction::Gang, -5, "Gang");
    f.smart->AddPersonalTarget(&gang);
    f.smart->SlowUpdate();
    EXPECT_EQ(f.smart->CurrentActionState() == ActionState::Enemy, c.fights);
    // A flight that cannot run drops the maniac mark and stands.
    EXPECT_EQ(f.smart->IsFCKingManiac, c.fights);
    // Holds for both outcomes: a fighter 5 units from its target has no need to run, and a flight
    // that was given up has nowhere to go.
    EXPECT_FALSE(f.smart->MoveToDestination());
}

INSTANTIATE_TEST_SUITE_P(Tempers, SmartTemper,
                         ::testing::Values(TemperCase{"Coward", ActionType::Coward, 1.0f, false},
                                           TemperCase{"NeutralAbove", ActionType::Neutral, 0.31f, true},
                                           TemperCase{"NeutralAtThirty", ActionType::Neutral, 0.3f, false},
                                           TemperCase{"AgressiveHurt", ActionType::Agressive, 0.05f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SmartHumanoidController, NothingBelowTheTargetMakesItsOwnPositionTheGround) {
    Fighter f;
    f.smart->NPCActionType = ActionType::Agressive;
    player::HitEntity& gang = f.At(Faction::Gang, -5, "Gang");
    // Three different values, none of them zero, so a lost or swapped coordinate shows, above all
    // a height that fell to 0 instead of staying at 7.
    gang.GetTransform().SetPosition({2, 7, -5});
    f.smart->AddPersonalTarget(&gang);
    f.smart->SlowUpdate();
    const engine::Vector3 ground = f.smart->EnemyTargetPosition();
    EXPECT_FLOAT_EQ(ground.x, 2);
    EXPECT_FLOAT_EQ(ground.y, 7);
    EXPECT_FLOAT_EQ(ground.z, -5);
    EXPECT_EQ(f.smart->CurrentActionState(), ActionState::Enemy);
}

TEST(SmartHumanoidController, GoesBackToItsQuietControllerAboutThreeSecondsIntoTheSearch) {
    Fighter f;
    player::HitEntity& gang = f.At(Faction::Gang, -5, "Gang");
    // The fight is raised through the status here, and changeOnDummy is checked right after it
    // because the way back to the quiet controller is what this test follows.
    Street::StatusOf(f.npc).OnStatusAlarm(&gang);
    ASSERT_EQ(f.npc.CurrentController(), f.smart);
    ASSERT_TRUE(f.smart->changeOnDummy);
    gang.Dead = true;
    // Past the no-target countdown: the next decision starts the search.
    f.smart->BackToTargetSearching = 0;
    f.s.Seconds(2.5f);
    EXPECT_EQ(f.npc.CurrentControllerType(), NPCControllerType::Smart);
    // In all 2.5 + 1.2 = 3.7 seconds have now passed, so the change has to fall between 2.5 and
    // 3.7 seconds.
    f.s.Seconds(1.2f);
    EXPECT_EQ(f.npc.CurrentControllerType(), NPCControllerType::Simple);
    // The fighting controller is still read after the change, so it must be shut down by then but
    // not destroyed.
    EXPECT_FALSE(f.smart->IsInited());
    EXPECT_FALSE(f.smart->changeOnDummy);
}

}  // namespace
}  // namespace game::city::testing
