/*
 * Sends hits, deaths and revivals through HitEntity and checks what each leaves behind. A hit is
 * first cut by the defence for its damage type, then by armour unless the type skips it, and the
 * rest comes off the health. Death is passed on to listeners, the entity registry and the quest
 * hub. The base fixture supplies a world with a blood pool, so that splashes can be counted. A
 * derived one adds a mission and a body tagged as the player, whose deadly hit may become an offer
 * that stops time until it is answered.
 */
#include "player/body/hit_entity.h"
#include "core/pools/pool_names.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/render/particle_system.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/invasion/base_character.h"
#include "missions/quests/game_event_manager.h"
#include "player/body/defence.h"
#include "player/body/hit_effects.h"
#include "player/world/entity_manager.h"

namespace game::player {
namespace {

// Passed as the position or direction of a hit where the test does not look at it.
const engine::Vector3 kZero(0);

TEST(DefenceTest, EntriesLimitsAndArithmetic) {
    Defence d;
    // Two entries of one type may stand side by side. Reading gives 0.6 and not the first entry's
    // 0.2, while writing changes the first entry and leaves the second as it was.
    d.defencePrimitives = {{DamageType::Bullet, 0.2f}, {DamageType::Bullet, 0.6f}};
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Bullet), 0.6f);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Water), 0);
    // Values are kept within the limits when set: 1.4 becomes 1 here, and -3 becomes 0 below.
    d.SetValue(DamageType::Bullet, 1.4f);
    EXPECT_FLOAT_EQ(d.defencePrimitives[0].DefenceMultiplier, 1);
    EXPECT_FLOAT_EQ(d.defencePrimitives[1].DefenceMultiplier, 0.6f);
    d.SetValue(DamageType::Energy, -3);
    EXPECT_FLOAT_EQ(d.GetValue(DamageType::Energy), 0);

    Defence a;
    a.SetValue(DamageType::Explosion, 0.5f);
    Defence b;
    b.SetValue(DamageType::Explosion, 0.75f);
    // Add sums the upper limits as well as the values. The limit goes from 1 to 1 + 1 = 2, which
    // leaves room for 0.5 + 0.75 = 1.25.
    a.Add(b);
    EXPECT_FLOAT_EQ(a.MaxLimit, 2);
    EXPECT_FLOAT_EQ(a.GetValue(DamageType::Explosion), 1.25f);
    // Sub grows the limits as Add does; defences were balanced with that.
    a.Sub(b);
    EXPECT_FLOAT_EQ(a.MaxLimit, 3);
    EXPECT_FLOAT_EQ(a.GetValue(DamageType::Explosion), 0.5f);

    // The operators treat limits in the same way, so b + b reaches 1.5 without being cut. Scaling
    // leaves the limit at 1, so 0.75 * 2 = 1.5 is cut to 1.
    Defence sum = b + b;
    EXPECT_FLOAT_EQ(sum.GetValue(DamageType::Explosion), 1.5f);
    Defence diff = b - b;
    EXPECT_FLOAT_EQ(diff.GetValue(DamageType::Explosion), 0);
    EXPECT_FLOAT_EQ(diff.MaxLimit, 2);
    Defence scaled = b * 2;
    EXPECT_FLOAT_EQ(scaled.GetValue(DamageType::Explosion), 1);
    EXPECT_FLOAT_EQ(scaled.MaxLimit, 1);

    Defence copy;
    copy.SetValue(DamageType::Water, 0.3f);
    // Set merges rather than replaces: a type that the source lacks, here Water, keeps its value.
    copy.Set(b);
    EXPECT_FLOAT_EQ(copy.GetValue(DamageType::Water), 0.3f);
    EXPECT_FLOAT_EQ(copy.GetValue(DamageType::Explosion), 0.75f);
}

class HitTest : public ::testing::Test {
protected:
    // The armour's maximum is at least 100, so an entity can start with little or none; a larger
    // amount such as 150 raises the maximum with it.
    HitEntity& Make(const char* name, float health = 100, float armor = 0) {
        HitEntity& e = engine::GameObject::Create(name).AddComponent<HitEntity>();
        e.Health.Setup(health, health);
        e.Armor().Setup(armor, std::max(armor, 100.0f));
        return e;
    }

    HitTest() {
        world.prefabs.Register("Blood", []() -> engine::GameObject& { return engine::GameObject::Create("Blood"); });
    }

    // Blood splashes taken from the pool so far, and where the last one went.
    int Splashes() const { return blood.SpawnedCount("Blood"); }
    // Without a splash the answer is built from -1, so a missing splash cannot pass for one at the
    // position a test expects.
    engine::Vector3 LastSplash() const {
        engine::GameObject* splash = engine::GameObject::Find("Blood(Clone)");
        return splash != nullptr ? splash->GetTransform().Position() : engine::Vector3(-1);
    }

    // Stays ahead of the pool, because members are built in the order of their declaration and the
    // pool is created while this world exists.
    engine::World world;
    engine::SpawnPool& blood = engine::SpawnPools::Create(core::kToiletNodePool);
};

// The first row traced: 50 * (1 - 0.3) = 35 gets past the defence, armour takes 10 of that, and
// the remaining 25 bring health from 100 to 75.
TEST_F(HitTest, DefenceThenArmourThenHealth) {
    struct Case {
        const char* name;
        DamageType type;
        float defence, reduction, armor, damage;
        float lastDamage, armorAfter, healthAfter;
    };
    // The reduction is taken off the defence and the result is held between 0 and 1. With 0.3 -
    // 0.5 the hit keeps its full 50, with 0.8 + 0.7 nothing gets through, and a negative defence
    // does not make 20 any larger. The last damage is the figure after defence but before armour,
    // so it can be 40 while health loses nothing.
    const Case cases[] = {
        {"defended bullet", DamageType::Bullet, 0.3f, 0, 10, 50, 35, 0, 75},
        {"defence ignored", DamageType::Bullet, 0.3f, 0.5f, 10, 50, 50, 0, 60},
        {"armour equal to damage", DamageType::MeleeHit, 0, 0, 40, 40, 40, 0, 100},
        {"armour larger", DamageType::Explosion, 0, 0, 60, 40, 40, 20, 100},
        {"water skips armour", DamageType::Water, 0, 0, 100, 30, 30, 100, 70},
        {"energy skips armour", DamageType::Energy, 0, 0, 100, 30, 30, 100, 70},
        {"skill skips armour", DamageType::Skill, 0, 0, 100, 30, 30, 100, 70},
        {"negative multiplier", DamageType::Bullet, -0.5f, 0, 0, 20, 20, 0, 80},
        {"over-full defence never heals", DamageType::Bullet, 1.5f, 0, 0, 20, 0, 0, 100},
        {"defence past one after a negative reduction", DamageType::Bullet, 0.8f, -0.7f, 0, 20, 0, 0, 100},
        {"negative damage never heals", DamageType::Bullet, 0, 0, 0, -25, 0, 0, 100},
    };
    for (const Case& c : cases) {
        HitEntity& e = Make(c.name, 100, c.armor);
        // Past the limits on purpose: data may hold any number.
        e.Defence.defencePrimitives = {{c.type, c.defence}};
        e.Health.Set(100);
        e.OnHit(c.type, nullptr, c.damage, kZero, engine::Vector3(0, 0, 1), c.reduction);
        EXPECT_FLOAT_EQ(e.LastDamage, c.lastDamage) << c.name;
        EXPECT_FLOAT_EQ(e.Armor().Current, c.armorAfter) << c.name;
        EXPECT_FLOAT_EQ(e.Health.Current, c.healthAfter) << c.name;
        EXPECT_EQ(e.LastDamageType, c.type) << c.name;
    }
}

// Health goes from 30 to 10 to 0, so the second hit kills and the third raises no event. On the
// killing hit the death is announced between the hit and the damage events, and the damage is
// reported as the full 20 although 10 health was left.
TEST_F(HitTest, EventsOfAHitAndOneDeath) {
    HitEntity& attacker = Make("Attacker");
    HitEntity& e = Make("Target", 30);
    std::vector<std::string> calls;
    engine::Subscription join1 = e.OnHitEvent.Join(
        [&](HitEntity* by) { calls.push_back(std::string("hit ") + (by == &attacker ? "attacker" : "?")); });
    engine::Subscription join2 = e.DamageEvent.Join(
        [&](float damage, HitEntity*) { calls.push_back("damage " + std::to_string(static_cast<int>(damage))); });
    engine::Subscription join3 = e.DiedEvent.Join([&] { calls.push_back("died"); });
    e.OnHit(DamageType::Bullet, &attacker, 20, engine::Vector3(1, 2, 3), kZero);
    e.OnHit(DamageType::Bullet, &attacker, 20, kZero, kZero);
    e.OnHit(DamageType::Bullet, &attacker, 20, kZero, kZero);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit attacker", "damage 20", "hit attacker", "died", "damage 20"}));
    EXPECT_TRUE(e.IsDead());
    EXPECT_EQ(e.LastHitOwner.Get(), &attacker);
    // No effect once dead.
    EXPECT_EQ(Splashes(), 2);
}

// Die empties both armour and health, here 150 and 100, and records an instant hit by the given
// killer, or by nobody when none is given.
TEST_F(HitTest, DieKillsWhateverTheArmour) {
    HitEntity& killer = Make("Killer");
    HitEntity& e = Make("Armoured", 100, 150);
    e.Die(&killer);
    EXPECT_TRUE(e.IsDead());
    EXPECT_EQ(e.Armor().Current, 0);
    EXPECT_EQ(e.Health.Current, 0);
    EXPECT_EQ(e.LastHitOwner.Get(), &killer);
    EXPECT_EQ(e.LastDamageType, DamageType::Instant);
    HitEntity& plain = Make("Plain", 100);
    plain.Die();
    EXPECT_TRUE(plain.IsDead());
    EXPECT_EQ(plain.LastHitOwner.Get(), nullptr);
    HitEntity& shielded = Make("Shielded", 100);
    shielded.Defence.SetValue(DamageType::Instant, 1);  // takes no instant damage from others
    shielded.Die();
    EXPECT_TRUE(shielded.IsDead());
}

// An immortal target still stores the damage, owner, direction and type of the hit and still shows
// the splash. What it skips is the loss of armour and health and both events, even for 500 damage
// against 100 health.
TEST_F(HitTest, ImmortalRecordsTheHitButKeepsEverything) {
    HitEntity& attacker = Make("Attacker");
    HitEntity& e = Make("Immortal", 100, 10);
    e.Immortal = true;
    int events = 0;
    engine::Subscription join4 = e.OnHitEvent.Join([&](HitEntity*) { ++events; });
    engine::Subscription join5 = e.DamageEvent.Join([&](float, HitEntity*) { ++events; });
    e.OnHit(DamageType::Explosion, &attacker, 500, engine::Vector3(4, 0, 0), engine::Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(e.LastDamage, 500);
    EXPECT_EQ(e.LastHitOwner.Get(), &attacker);
    EXPECT_EQ(e.LastHitVector, engine::Vector3(1, 0, 0));
    EXPECT_EQ(e.LastDamageType, DamageType::Explosion);
    EXPECT_EQ(e.Health.Current, 100);
    EXPECT_EQ(e.Armor().Current, 10);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Splashes(), 1);
    EXPECT_EQ(LastSplash(), engine::Vector3(4, 0, 0));
}

TEST_F(HitTest, SparksForMetal) {
    auto& sparks = engine::GameObject::Create("Sparks").AddComponent<SparksHitEffect>();
    // With play on awake off, the 3 particles counted below must come from the hit.
    auto& system = sparks.GetGameObject().AddComponentWith<engine::ParticleSystem>(
        [](engine::ParticleSystem& p) { p.main.playOnAwake = false; });
    sparks.m_Particles = {engine::Ref<engine::ParticleSystem>(&system)};
    sparks.countEmit = 3;
    HitEntity& e = Make("Car");
    // The effect type replaces the splash instead of adding to it, so the blood pool must stay
    // untouched.
    e.HitEffect = HitEffectType::Sparks;
    e.OnHit(DamageType::Bullet, nullptr, 1, engine::Vector3(0, 1, 0), kZero);
    EXPECT_EQ(system.ParticleCount(), 3);
    EXPECT_EQ(sparks.GetTransform().Position(), engine::Vector3(0, 1, 0));
    EXPECT_EQ(Splashes(), 0);
}

TEST_F(HitTest, SmallHelpers) {
    HitEntity& e = Make("E", 40);
    // Damage equal to the remaining health counts as deadly; anything less does not.
    EXPECT_TRUE(e.DeadByDamage(40));
    EXPECT_FALSE(e.DeadByDamage(39.9f));
    e.Health.Set(20);
    // The gain stops at the maximum: 20 + 50 ends at 40. The call answers false here even though
    // health went up.
    EXPECT_FALSE(e.OnHealthPickUp(50));
    EXPECT_EQ(e.Health.Current, 40);
    // The offset is given in the body's own axes and read back in world axes. Turned by 90
    // degrees, the 2 forward become 2 along x, while the height of 1.5 stays.
    e.GetTransform().SetRotation(engine::Euler(0, 90, 0));
    e.SetNPCShootVectorOffset(engine::Vector3(0, 1.5f, 2));
    const engine::Vector3 offset = e.NPCShootVectorOffset();
    EXPECT_NEAR(offset.x, 2, 1e-5f);
    EXPECT_NEAR(offset.y, 1.5f, 1e-5f);
    EXPECT_NEAR(offset.z, 0, 1e-5f);
}

// Box and body have separate health. Emptying the box's 10 kills the character above it outright,
// although none of the body's own 100 was hit, and the body's death is announced once and recorded
// by the registry.
TEST_F(HitTest, AHitBoxKillsTheBodyItBelongsTo) {
    auto& bodyObject = engine::GameObject::Create("Toilet");
    auto& body = bodyObject.AddComponent<missions::BaseCharacter>();
    body.Health.Setup(100, 100);
    auto& head = engine::GameObject::Create("Head");
    head.GetTransform().SetParent(&bodyObject.GetTransform(), false);
    auto& box = head.AddComponent<HitEntity>();
    box.Health.Setup(10, 10);
    int bodyDeaths = 0;
    engine::Subscription join6 = body.DiedEvent.Join([&] { ++bodyDeaths; });
    box.OnHit(DamageType::Bullet, nullptr, 10, kZero, kZero);
    EXPECT_TRUE(box.IsDead());
    EXPECT_TRUE(body.IsDead());
    EXPECT_EQ(bodyDeaths, 1);
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(&body));
}

TEST_F(HitTest, DeathReachesTheQuestHub) {
    auto& quests = engine::GameObject::Create("Quests").AddComponent<missions::GameEventManager>();
    HitEntity& killer = Make("Killer");
    HitEntity& victim = Make("Victim", 5);
    victim.Faction = city::Faction::Gang;
    victim.GetTransform().SetPosition(engine::Vector3(3, 0, 4));
    // The checks inside the listener run when the event comes, so without this counter a silent
    // hub would pass the test.
    int heard = 0;
    engine::Subscription join7 =
        quests.Event.NpcKilled.Join([&](engine::Vector3 pos, city::Faction faction, HitEntity* v, HitEntity* k) {
            ++heard;
            EXPECT_EQ(pos, engine::Vector3(3, 0, 4));
            EXPECT_EQ(faction, city::Faction::Gang);
            EXPECT_EQ(v, &victim);
            EXPECT_EQ(k, &killer);
        });
    victim.OnHit(DamageType::MeleeHit, &killer, 5, kZero, kZero);
    EXPECT_EQ(heard, 1);
}

TEST_F(HitTest, InitializationResetsTheTreeAndResurrectBringsBack) {
    HitEntity& root = Make("Root", 100);
    auto& childObject = engine::GameObject::Create("Child");
    childObject.GetTransform().SetParent(&root.GetTransform(), false);
    HitEntity& child = childObject.AddComponent<HitEntity>();
    int oldDeathListeners = 0;
    engine::Subscription join8 = root.DiedEvent.Join([&] { ++oldDeathListeners; });
    root.Die();
    child.Die();
    // With false as the first argument both entities live again, but the root stays at 0 health
    // and the child is left out of the registry. The same call with true refills the root and
    // registers the child too.
    root.Initialization(false, true);
    EXPECT_FALSE(root.IsDead());
    EXPECT_FALSE(child.IsDead());
    EXPECT_EQ(root.Health.Current, 0);
    EXPECT_TRUE(EntityManager::Instance().IsRegistered(&root));
    EXPECT_FALSE(EntityManager::Instance().IsRegistered(&child));
    root.Initialization(true, true);
    EXPECT_EQ(root.Health.Current, 100);
    EXPECT_TRUE(EntityManager::Instance().IsRegistered(&child));
    root.Die();
    // Only the first life's death reached the listener of that life.
    EXPECT_EQ(oldDeathListeners, 1);

    int resurrections = 0;
    engine::Subscription join9 = root.ResurrectedEvent.Join([&] { ++resurrections; });
    // The first call brings the dead root back at full health and clears its record as killed. The
    // second finds it alive and raises no event.
    root.Resurrect(true);
    root.Resurrect(true);
    EXPECT_EQ(resurrections, 1);
    EXPECT_EQ(root.Health.Current, 100);
    EXPECT_FALSE(EntityManager::Instance().EntityWasKilled(&root));
}

// The base fixture is built first, so its world is there when the mission and the body are
// created. Both exist before the constructor tags the body as the player and gives it 50 health.
class SecondChanceTest : public HitTest {
protected:
    SecondChanceTest() {
        body.GetGameObject().SetTag("Player");
        body.Health.Setup(50, 50);
    }
    missions::ExtraMissionGamePlay& mission =
        engine::GameObject::Create("Mission").AddComponent<missions::ExtraMissionGamePlay>();
    HitEntity& body = engine::GameObject::Create("Body").AddComponent<HitEntity>();
};

TEST_F(SecondChanceTest, ASecondHitWhileTheOfferWaitsKeepsTheOffer) {
    body.OnHit(DamageType::Bullet, nullptr, 60, kZero, kZero);
    EXPECT_FALSE(body.IsDead());
    EXPECT_TRUE(mission.IsSecondChancePending());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    // Hits can still arrive while time stands still. One that comes during the offer must neither
    // kill the body nor settle the offer; declining then carries out the death and lets time run
    // again.
    body.OnHit(DamageType::Bullet, nullptr, 60, kZero, kZero);
    EXPECT_FALSE(body.IsDead());
    EXPECT_TRUE(mission.IsSecondChancePending());
    mission.DeclineSecondChance();
    EXPECT_TRUE(body.IsDead());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(SecondChanceTest, TakenOfferKeepsTheBodyAliveAndTheNextDeathIsFinal) {
    body.OnHit(DamageType::Bullet, nullptr, 60, kZero, kZero);
    mission.TakeSecondChance();
    EXPECT_FALSE(body.IsDead());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // A single point of damage is now deadly although the maximum is 50, so taking the offer does
    // not refill the health. No second offer follows, and this death ends the mission.
    body.OnHit(DamageType::Bullet, nullptr, 1, kZero, kZero);
    EXPECT_TRUE(body.IsDead());
    EXPECT_FALSE(mission.isPlaying);
}

TEST_F(SecondChanceTest, SwitchedOffSecondChanceDiesAtOnce) {
    // Set ahead of the hit, because the choice between offering and dying is made while the hit is
    // handled.
    engine::Settings::SetInt("rez_mode_disable_second_chance", 1);
    body.OnHit(DamageType::Bullet, nullptr, 60, kZero, kZero);
    EXPECT_TRUE(body.IsDead());
    EXPECT_FALSE(mission.IsSecondChancePending());
}

TEST_F(SecondChanceTest, FreePlayOffersAgainAfterAReset) {
    body.OnHit(DamageType::Bullet, nullptr, 60, kZero, kZero);
    mission.TakeSecondChance();
    // A taken offer is used up until this reset, after which the next deadly hit brings a new one.
    mission.ResetSecondChance();
    body.OnHit(DamageType::Bullet, nullptr, 1, kZero, kZero);
    EXPECT_TRUE(mission.IsSecondChancePending());
    // The type changes while the second offer is still open. For KillEnemies the same take and
    // reset bring no further offer, so the next hit is final.
    mission.currentMission.missionType = missions::ExtraMissionType::KillEnemies;
    mission.TakeSecondChance();
    mission.ResetSecondChance();
    body.OnHit(DamageType::Bullet, nullptr, 1, kZero, kZero);
    EXPECT_TRUE(body.IsDead());
}

}  // namespace
}  // namespace game::player
