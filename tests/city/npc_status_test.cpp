/*
 * Checks what happens to an NPC's health and body when it is struck, flung, drowned or killed, and
 * what follows for the player and the pools. The tests call the status object directly, then read
 * its health, its current ragdoll, the pools' in-use state and the police relation value. When a
 * body falls, a pooled ragdoll takes its place and the body is switched off, so those two facts
 * are often checked together. A larger fixture adds a hero and pickup templates for the tests on
 * death and crime. The last tests cover the status used for a vehicle seat and a body part that
 * passes damage on to its owner.
 */
#include "city/npc/humanoid_status_npc.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "city/npc/body_part_damage_reciever.h"
#include "city/npc/driver_status.h"
#include "city/npc/ragdoll_drowning.h"
#include "city/npc/ragdoll_mark.h"
#include "city/npc/ragdoll_status.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "items_shop/pickups/pick_up.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "tests/city/npc_street.h"
#include "vehicles/drivers/dummy_driver.h"

namespace game::city::testing {
namespace {

// A contact from a body on the layer, closing at speed from behind the NPC (it faces +Z) or
// from its front.
struct Contact {
    engine::GameObject& other;
    engine::Collision collision;

    Contact(int layer, bool fromBehind, float speed) : other(engine::GameObject::Create("Other")) {
        other.SetLayer(layer);
        collision.collider = &other.AddComponent<engine::BoxCollider>();
        collision.gameObject = &other;
        // The sign turns both the normal and the velocity, so their product is the closing speed
        // from either side. From the front at 6, the normal is (0, 0, -1) and the velocity (0, 0,
        // -6), giving an impact of 6. A negative speed gives a negative impact, meaning the bodies
        // part.
        const float side = fromBehind ? 1.0f : -1.0f;
        // The normal points from the other body toward the NPC; closing gives a positive impact.
        collision.contacts.push_back({{0, 1, -0.3f * side}, {0, 0, side}, 0});
        collision.relativeVelocity = {0, 0, speed * side};
    }
};

struct CollisionCase {
    const char* name;
    bool bigDynamic;
    bool fromBehind;
    float speed;
    // Health the contact must take, counted from a full bar.
    float damage;
    bool falls;
};

class NpcCollisionTest : public ::testing::TestWithParam<CollisionCase> {};

TEST_P(NpcCollisionTest, AHardContactHurtsAndKnocksOver) {
    const CollisionCase& c = GetParam();
    Street s;
    HumanoidStatusNPC& status = Street::StatusOf(s.Walker());
    Contact contact(engine::LayerMask::NameToLayer(c.bigDynamic ? "BigDynamic" : "Default"), c.fromBehind, c.speed);
    // Calls the handler directly, so the result depends on the contact's numbers alone and not on
    // the physics step.
    status.OnCollisionEnter(contact.collision);
    EXPECT_FLOAT_EQ(status.Health.Max - status.Health.Current, c.damage);
    EXPECT_EQ(static_cast<bool>(status.currentRagdoll), c.falls);
    EXPECT_EQ(status.GetGameObject().ActiveSelf(), !c.falls);
    // The damage type is recorded for every fall, including the separating case, which costs no
    // health.
    if (c.falls) {
        EXPECT_EQ(status.LastDamageType, player::DamageType::Collision);
    }
}

// Damage is the impact times 2 from behind and times 3 for a BigDynamic body, and the factors
// multiply: 6 gives 12, 18 or 36. A blow from behind counts at 6 but not at 4.9. A plain blow from
// the front does nothing at 6 and takes its bare value at 10.
INSTANTIATE_TEST_SUITE_P(Contacts, NpcCollisionTest,
                         ::testing::Values(CollisionCase{"FromBehind", false, true, 6, 12, true},
                                           CollisionCase{"FromTheFront", false, false, 6, 0, false},
                                           CollisionCase{"BigDynamicFromTheFront", true, false, 6, 18, true},
                                           CollisionCase{"BigDynamicFromBehind", true, true, 6, 36, true},
                                           CollisionCase{"FastFromTheFront", false, false, 10, 10, true},
                                           CollisionCase{"SlowFromBehind", false, true, 4.9f, 0, false},
                                           // A hard parting blow keeps its sign: no damage, but it falls.
                                           CollisionCase{"Separating", false, false, -20, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NpcStatusTest, AFlungBodyFallsOnceItHasBeenOutForTwoSeconds) {
    struct Case {
        const char* name;
        engine::Vector3 velocity;
        float seconds;
        bool falls;
    };
    // Each case but the first changes one thing: too little time, movement straight down, or mere
    // walking speed. Falling at 30 m/s does not trigger the ragdoll, so vertical speed alone does
    // not count as being flung.
    for (const Case& c : {Case{"Sideways", {9, 0, 0}, 3.5f, true}, Case{"SidewaysEarly", {9, 0, 0}, 1.5f, false},
                          Case{"Down", {0, -30, 0}, 3.5f, false}, Case{"Walking", {1.4f, 0, 0}, 3.5f, false}}) {
        Street s;
        HumanoidNPC& npc = s.Walker();
        HumanoidStatusNPC& status = Street::StatusOf(npc);
        const int frames = static_cast<int>(c.seconds * 60);
        // The body is moved by hand, 0.15 m a frame for 9 m/s, and its speed has to be noticed
        // from that. The loop stops when the body is switched off, because the ragdoll has then
        // taken over.
        for (int i = 0; i < frames && npc.GetGameObject().ActiveSelf(); ++i) {
            npc.GetTransform().SetPosition(npc.GetTransform().Position() + c.velocity / 60.0f);
            s.world.Step();
        }
        EXPECT_EQ(static_cast<bool>(status.currentRagdoll), c.falls) << c.name;
    }
}

// The hero beside the street at a share of its health, and pickup templates.
struct PickupStreet : Street {
    player::Player* hero = nullptr;
    PickupStreet() {
        hero = &engine::GameObject::Create("Hero").AddComponent<player::Player>();
        hero->Faction = Faction::Player;
        engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [this](player::PlayerManager& m) { m.Player = hero; });
        for (const char* name : {"Cash", "Pack"}) {
            // The factory runs later, when the pool first needs an object, so it captures the name
            // by value; a reference to the loop variable would no longer be valid.
            world.prefabs.Register(name, [name]() -> engine::GameObject& {
                engine::GameObject& g = engine::GameObject::Create(name);
                g.AddComponent<items_shop::PickUp>();
                return g;
            });
        }
        engine::GameObject::Create("Pickups").AddComponentWith<items_shop::PickUpManager>(
            [](items_shop::PickUpManager& m) {
                m.MoneyPickups = {{"Cash"}};
                for (auto type : {items_shop::HealthPackType::Small, items_shop::HealthPackType::Medium,
                                  items_shop::HealthPackType::Large}) {
                    // All three sizes share one template, so a test can count packs without
                    // depending on which size is picked.
                    m.HealthPackPickups.push_back({type, {"Pack"}});
                }
            });
        world.Step();
    }
    // The pickups out of the pools, by template.
    std::vector<items_shop::PickUp*> Out(const char* name) const {
        items_shop::PickUp* items[16];
        const int count = pools->GetItemInUse(items, 16);
        std::vector<items_shop::PickUp*> out;
        for (int i = 0; i < count; ++i) {
            if (pools->PrefabOf(&items[i]->GetGameObject()).name == name) out.push_back(items[i]);
        }
        return out;
    }
};

TEST(NpcStatusTest, ADyingNpcLeavesAHealthPackForABadlyHurtHeroElseMoney) {
    // The two shares sit on either side of the limit: 50 of 200 health still earns a pack, 52 of
    // 200 gives money. The limit itself counts as badly hurt.
    for (float share : {0.25f, 0.26f}) {
        PickupStreet s;
        s.hero->Health.Max = 200;
        s.hero->Health.Current = 200 * share;
        HumanoidNPC& npc = s.Walker({4, 0, 4});
        HumanoidStatusNPC& status = Street::StatusOf(npc);
        status.Die();
        const bool pack = share <= 0.25f;
        const auto packs = s.Out("Pack");
        const auto cash = s.Out("Cash");
        ASSERT_EQ(packs.size(), pack ? 1u : 0u) << share;
        ASSERT_EQ(cash.size(), pack ? 0u : 1u) << share;
        // The pickup lies one metre along +X from the body at (4, 0, 4), not on top of it.
        EXPECT_EQ((pack ? packs : cash).front()->GetTransform().Position(), engine::Vector3(5, 0, 4));
        EXPECT_FALSE(s.pools->IsTaken(&npc.GetGameObject())) << "the body goes back to its pool";
    }
}

TEST(NpcStatusTest, WithoutATemplateThePickupIsLoggedAndTheBodyStillGoesBack) {
    PickupStreet s;
    s.hero->Health.Max = 100;
    s.hero->Health.Current = 100;
    // A hero at full health leads to the money branch, and with its list empty there is nothing to
    // drop. That must end in a logged error rather than an exception, or the body would never
    // reach its pool.
    items_shop::PickUpManager::Instance()->MoneyPickups.clear();
    HumanoidNPC& npc = s.Walker();
    Street::StatusOf(npc).Die();
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "Pickup Money not assigned!"));
    EXPECT_FALSE(s.pools->IsTaken(&npc.GetGameObject()));
}

// The player's crimes against a victim of a faction: how far the police value falls.
struct CrimeCase {
    const char* name;
    Faction victim;
    bool kill;
    // Expected police relation afterwards. It starts at 0, and one crime lowers it by 0.5.
    float police;
};

class NpcCrimeTest : public ::testing::TestWithParam<CrimeCase> {};

TEST_P(NpcCrimeTest, AttacksOnPoliceFriendsAndEveryKillAreCrimes) {
    const CrimeCase& c = GetParam();
    PickupStreet s;
    HumanoidStatusNPC& status = Street::StatusOf(s.Walker());
    // Overwrites the walker's own faction, so the same body can play a police friend or an
    // outsider.
    status.Faction = c.victim;
    if (c.kill) {
        status.Die(s.hero);
    } else {
        // Hits twice on purpose: the attack on one victim is charged once, so the value must stop
        // at -0.5 and not reach -1.0.
        status.OnHit(player::DamageType::Bullet, s.hero, 10, {0, 1, 0}, {0, 0, 1});
        status.OnHit(player::DamageType::Bullet, s.hero, 10, {0, 1, 0}, {0, 0, 1});
    }
    EXPECT_FLOAT_EQ(s.factions->GetPlayerRelationsValue(Faction::Police), c.police);
}

// A kill is a crime whoever the victim is, while an attack is one only against a friend of the
// police. Killing a civilian is therefore charged for both: -0.5 and -0.5 make -1.0.
INSTANTIATE_TEST_SUITE_P(Victims, NpcCrimeTest,
                         ::testing::Values(CrimeCase{"HitPoliceFriendOnce", Faction::Civilian, false, -0.5f},
                                           CrimeCase{"HitOutsider", Faction::Gang, false, 0},
                                           CrimeCase{"KillOutsider", Faction::Gang, true, -0.5f},
                                           CrimeCase{"KillPoliceFriend", Faction::Civilian, true, -1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NpcStatusTest, OneRagdollAtATimeUntilItGoesBackToItsPool) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    HumanoidStatusNPC& status = Street::StatusOf(npc);
    status.OnCollisionSpecific(nullptr);
    engine::GameObject* first = status.currentRagdoll.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(status.currentWakeUper.Get(), nullptr) << "a living ragdoll gets up";
    // Switches the body back on while its ragdoll is still out, so the next call meets an active
    // body. It must keep the first ragdoll; a second would show as two items in use.
    status.GetGameObject().SetActive(true);
    status.OnCollisionSpecific(nullptr);
    EXPECT_EQ(status.currentRagdoll.Get(), first);
    EXPECT_EQ(s.pools->GetConfig("Ragdoll")->ItemsInUse(), 1);
    // The pool return must reach back into the status. A pointer kept here would later refer to a
    // ragdoll lent to some other body.
    s.pools->ReturnToPool(first);
    EXPECT_EQ(status.currentRagdoll.Get(), nullptr);
    EXPECT_EQ(status.currentWakeUper.Get(), nullptr) << "nor the blender, which may serve another body next";
}

TEST(NpcStatusTest, TheRagdollTakesTheBodysPoseAndAVelocityFromTheLastHitCappedAtThirty) {
    Street s;
    engine::GameObject& district = engine::GameObject::Create("District");
    HumanoidNPC& npc = s.Walker({2, 0, 3});
    npc.GetTransform().SetParent(&district.GetTransform(), true);
    HumanoidStatusNPC& status = Street::StatusOf(npc);
    // Plenty of health keeps the 50-point hit from killing the NPC, which would take the path for
    // the dead instead.
    status.Health.Current = 1000;
    status.Health.Max = 1000;
    status.OnHit(player::DamageType::Bullet, nullptr, 50, {0, 1, 0}, {1, 0, 0});
    ASSERT_FLOAT_EQ(status.LastDamage, 50);
    status.ReplaceOnRagdoll(true);
    // The hit of 50 is cut to 30, and a fifth of that along the hit direction gives 6 m/s on X.
    // Without the cap it would be 10.
    EXPECT_FLOAT_EQ(status.LastDamage, 30);
    EXPECT_EQ(status.ragdollStartVelocity, engine::Vector3(6, 0, 0));
    engine::Transform* hips = status.GetRagdollHips();
    ASSERT_NE(hips, nullptr);
    EXPECT_EQ(hips->GetGameObject().GetComponent<engine::Rigidbody>()->Velocity(), engine::Vector3(6, 0, 0));
    EXPECT_NEAR(hips->Position().y, 0.9f, 1e-4f) << "the model's hips, not the template's";
    EXPECT_EQ(hips->GetGameObject().Layer(), engine::LayerMask::NameToLayer("SmallDynamic"));
    engine::GameObject& ragdoll = *status.currentRagdoll.Get();
    // The ragdoll becomes a sibling of the body, under the same parent. As a child of the body it
    // would go inactive with it.
    EXPECT_EQ(ragdoll.GetTransform().Parent(), &district.GetTransform());
    EXPECT_TRUE(ragdoll.ActiveInHierarchy());
    EXPECT_FALSE(npc.GetGameObject().ActiveSelf());
}

TEST(NpcStatusTest, ABodyAtTheTopOfTheSceneKeepsItsRagdollOutsideItself) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    npc.GetTransform().SetParent(nullptr, true);
    HumanoidStatusNPC& status = Street::StatusOf(npc);
    status.ReplaceOnRagdoll(true);
    engine::GameObject* ragdoll = status.currentRagdoll.Get();
    ASSERT_NE(ragdoll, nullptr);
    // With no parent to share, the ragdoll still must not end up under the body, which is switched
    // off and would hide it.
    EXPECT_FALSE(ragdoll->GetTransform().IsChildOf(npc.GetTransform()));
    EXPECT_TRUE(ragdoll->ActiveInHierarchy());
}

TEST(NpcStatusTest, ADeadNpcLiesAsAMarkedRagdollUntilItsDestroyTime) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    HumanoidStatusNPC& status = Street::StatusOf(npc);
    status.RagdollDestroyTime = 3;
    status.Die();
    EXPECT_FALSE(s.pools->IsTaken(&npc.GetGameObject()));
    // The body is already back in its pool, so the ragdoll is found among the pool's items in use
    // by its RagdollStatus component.
    RagdollStatus* lying[4];
    ASSERT_EQ(s.pools->GetItemInUse(lying, 4), 1);
    engine::Ref<engine::GameObject> ragdoll(&lying[0]->GetGameObject());
    EXPECT_NE(ragdoll->GetTransform().Find("metarig/hips")->GetGameObject().GetComponent<RagdollMark>(), nullptr);
    EXPECT_EQ(ragdoll->GetComponentInChildren<RagdollWakeUper>(true), nullptr) << "a lifeless ragdoll stays down";
    // The destroy time is 3 s: at 2.9 the ragdoll still lies there, at 3.1 it is gone.
    s.Seconds(2.9f);
    EXPECT_TRUE(s.pools->IsTaken(ragdoll.Get()));
    s.Seconds(0.2f);
    EXPECT_FALSE(s.pools->IsTaken(ragdoll.Get()));
}

TEST(NpcStatusTest, DeepWaterTakesTwelvePerTickAndARagdollThereFloats) {
    Street s;
    HumanoidNPC& npc = s.Walker();
    HumanoidStatusNPC& status = Street::StatusOf(npc);
    status.Drowning(-1.5f, 1);
    EXPECT_FLOAT_EQ(status.Health.Max - status.Health.Current, 12);
    EXPECT_TRUE(status.IsInWater);
    EXPECT_FLOAT_EQ(status.LastWaterHeight, -1.5f);
    EXPECT_EQ(status.LastDamageType, player::DamageType::Water);
    // The ragdoll is made after the body was marked as in water, so it must receive the floating
    // component along with the stored water height.
    status.OnCollisionSpecific(nullptr);
    engine::GameObject& ragdoll = *status.currentRagdoll.Get();
    auto* floating = ragdoll.GetComponent<RagdollDrowning>();
    ASSERT_NE(floating, nullptr);
    EXPECT_FLOAT_EQ(floating->waterHight, -1.5f);
    s.pools->ReturnToPool(&ragdoll);
    // The check comes a step after the return, so a removal that completes with the frame is
    // counted too.
    s.world.Step();
    EXPECT_EQ(ragdoll.GetComponent<RagdollDrowning>(), nullptr) << "a reused ragdoll starts dry";
}

TEST(NpcStatusTest, ARagdollThatCannotBeMadeIsABrokenInvariant) {
    // A bare world with no pools and no registered templates, so the named ragdoll cannot be
    // produced.
    engine::World world;
    engine::GameObject& body = engine::GameObject::Create("Lonely");
    auto& status = body.AddComponentWith<HumanoidStatusNPC>([](HumanoidStatusNPC& s) { s.Ragdoll = {"Ragdoll"}; });
    try {
        status.ReplaceOnRagdoll(true);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Current ragdoll for object Lonely not inited!");
    }
    // An empty template is a valid setting, unlike a named one that yields nothing: the call
    // returns quietly and no ragdoll appears.
    status.Ragdoll = {};
    status.ReplaceOnRagdoll(true);
    EXPECT_FALSE(status.currentRagdoll) << "without a template the NPC never ragdolls";
}

TEST(DriverStatusTest, AnArmouredSeatTakesOnlyInstantDamage) {
    struct Case {
        player::DamageType type;
        bool vulnerable;
        float taken;
    };
    // Without the vulnerable flag a bullet and an explosion take nothing, while Instant still
    // takes its full 10. The last case shows that the flag alone lets the bullet through.
    for (const Case& c : {Case{player::DamageType::Bullet, false, 0}, Case{player::DamageType::Explosion, false, 0},
                          Case{player::DamageType::Instant, false, 10}, Case{player::DamageType::Bullet, true, 10}}) {
        Street s;
        engine::GameObject& seat = engine::GameObject::Create("Seat");
        auto& driver = engine::GameObject::Create("Box").AddComponent<DriverStatus>();
        driver.Init(seat, c.vulnerable);
        driver.OnHit(c.type, nullptr, 10, {0, 0, 0}, {0, 0, 1});
        EXPECT_FLOAT_EQ(driver.Health.Max - driver.Health.Current, c.taken)
            << static_cast<int>(c.type) << " vulnerable " << c.vulnerable;
    }
}

TEST(DriverStatusTest, ASeatedDummyLendsItsNpcTemplatesStatus) {
    Street s;
    engine::GameObject& seat = engine::GameObject::Create("Seat");
    // The seat only names a template. The driver status must take faction and health from it, here
    // Civilian and 100.
    seat.AddComponentWith<vehicles::DummyDriver>([](vehicles::DummyDriver& d) { d.DriverNPC = {"Walker"}; });
    auto& driver = engine::GameObject::Create("Box").AddComponent<DriverStatus>();
    driver.Init(seat, true);
    EXPECT_FALSE(driver.IsPlayer);
    EXPECT_EQ(driver.Faction, Faction::Civilian);
    EXPECT_FLOAT_EQ(driver.Health.Current, 100);
    // The player's attack on a civilian at the wheel is a crime, once.
    player::HitEntity& hero = s.Attacker(Faction::Player, "Hero");
    // Both hits cost health, 100 down to 80, but the police value falls only once, by 0.5.
    driver.OnHit(player::DamageType::Bullet, &hero, 10, {0, 0, 0}, {0, 0, 1});
    driver.OnHit(player::DamageType::Bullet, &hero, 10, {0, 0, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(driver.Health.Current, 80);
    EXPECT_FLOAT_EQ(s.factions->GetPlayerRelationsValue(Faction::Police), -0.5f);
}

TEST(DriverStatusTest, APooledBoxForgetsThePlayerItLastStoodFor) {
    PickupStreet s;
    s.hero->Health.Max = 100;
    s.hero->Health.Current = 100;
    auto& driver = engine::GameObject::Create("Box").AddComponent<DriverStatus>();
    driver.Init(s.hero->GetGameObject(), true);
    EXPECT_TRUE(driver.IsPlayer);
    // The second Init points the same box at a seat with no driver. It has to drop the link to the
    // hero, or the next hit would hurt someone who has left.
    driver.Init(engine::GameObject::Create("EmptySeat"), true);
    EXPECT_FALSE(driver.IsPlayer);
    driver.OnHit(player::DamageType::Bullet, nullptr, 10, {0, 0, 0}, {0, 0, 1});
    EXPECT_FLOAT_EQ(s.hero->Health.Current, 100) << "the hero is no longer in that seat";
}

TEST(BodyPartDamageRecieverTest, APartMultipliesAllButMeleeBlows) {
    struct Case {
        player::DamageType type;
        float taken;
    };
    for (const Case& c : {Case{player::DamageType::Bullet, 20}, Case{player::DamageType::MeleeHit, 10}}) {
        Street s;
        auto& owner = engine::GameObject::Create("Owner").AddComponent<player::HitEntity>();
        // Sets up the owner's health before the part is attached, so the damage can be read as Max
        // minus Current.
        owner.Initialization(true, false);
        auto& part =
            engine::GameObject::Create("Head").AddComponentWith<BodyPartDamageReciever>([&](BodyPartDamageReciever& p) {
                p.RerouteEntity = &owner;
                // Doubles what reaches the owner: a bullet of 10 arrives as 20, while a melee blow
                // of 10 stays 10.
                p.DamageCounter = 2;
            });
        const float partHealth = part.Health.Current;
        part.OnHit(c.type, nullptr, 10, {0, 0, 0}, {0, 0, 1});
        EXPECT_FLOAT_EQ(owner.Health.Max - owner.Health.Current, c.taken) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(part.Health.Current, partHealth) << "the part itself is never hurt";
    }
}

}  // namespace
}  // namespace game::city::testing
