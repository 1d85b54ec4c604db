/*
 * Sets off pooled explosions among small targets and checks damage, pushes, shielding, ragdolls
 * and reuse; two more tests cover particle fading and timed switching off. The blast tests share
 * one pattern: a Street supplies the world, the pool and a blast template, targets are placed
 * around the origin, then Take fetches a blast and Init sets it off. Damage can be read as soon as
 * Init returns, while the tests that read velocities run a world step first. Several tests change
 * a blast between Take and Init, since that is the last moment its settings can still count.
 */
#include "core/world/explosion.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/npc/body_part_damage_reciever.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/ragdoll_mark.h"
#include "city/npc/ragdoll_status.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "core/world/delayed_disable_object.h"
#include "core/world/emit_on_enable.h"
#include "core/world/fade_out_particles.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/particle_system.h"
#include "player/body/explosion_sfx.h"
#include "player/body/hit_entity.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/drivable_tank.h"

namespace game::core {
namespace {

constexpr int kWallLayer = 20;

// A street with a pool manager, a wall layer and a blast template at the origin.
struct Street {
    engine::World world;
    PoolManager* pools = nullptr;

    Street() {
        world.layers.SetName(kWallLayer, "Wall");
        pools = &engine::GameObject::Create("Pools").AddComponent<PoolManager>();
        world.prefabs.Register("Blast", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Blast");
            g.AddComponentWith<Explosion>([](Explosion& e) {
                // The two masks are complements: the wall layer blocks a blast and is not itself a
                // target, while every other layer can be hit and shields nothing.
                e.ExplosionBlockerLayerMask = 1 << kWallLayer;
                e.AffectedLayerMask = ~(1 << kWallLayer);
                // Keeps effects out of the blasts by default; the sound test turns them back on
                // for its own blast.
                e.needEmit = false;
            });
            return g;
        });
        world.Step();
    }
    Explosion& Take(engine::Vector3 at = engine::Vector3{0}) {
        return *pools->GetFromPool<Explosion>({"Blast"}, at, engine::Quaternion(1, 0, 0, 0));
    }
    // A target with a small sphere collider at a point.
    template <class T = player::HitEntity>
    T& Victim(const std::string& name, engine::Vector3 at, float radius = 0.5f) {
        // The tested component goes on last, when the position and the collider are already in
        // place.
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetPosition(at);
        g.AddComponent<engine::SphereCollider>().SetRadius(radius);
        return g.AddComponent<T>();
    }
    engine::Rigidbody& Body(engine::GameObject& g, float mass) {
        engine::Rigidbody& body = g.AddComponent<engine::Rigidbody>();
        body.SetMass(mass);
        // Without gravity, any velocity a test finds must come from the blast.
        body.SetUseGravity(false);
        return body;
    }
};

TEST(ExplosionTest, DamageFallsOffLinearlyWithTheClosestPoint) {
    Street s;
    // Spheres of radius 0.5 along the axes: their boxes' closest points lie 0.5 nearer.
    struct Case {
        engine::Vector3 at;
        float damage;
    };
    // The template's values apply here: damage 100 at the centre, range 10. A sphere at 5.5 has
    // its closest point at 5, giving 100 * (1 - 5/10) = 50. At -8 it is 7.5, giving 25; at 10.4 it
    // is 9.9, giving 1. At -12 the closest point is 11.5, out of range, so nothing is dealt. The
    // sphere at the origin contains the blast and takes the full 100.
    const Case cases[] = {{{0, 0, 0}, 100}, {{5.5f, 0, 0}, 50}, {{-8, 0, 0}, 25}, {{0, 0, 10.4f}, 1}, {{0, 0, -12}, 0}};
    std::vector<player::HitEntity*> victims;
    for (const Case& c : cases) victims.push_back(&s.Victim("V", c.at));
    Explosion& blast = s.Take();
    blast.Init(nullptr, {});
    for (size_t i = 0; i < victims.size(); ++i) EXPECT_NEAR(victims[i]->LastDamage, cases[i].damage, 0.05f) << i;
    // The blast is back in the pool as soon as Init returns, with no world step in between.
    EXPECT_FALSE(s.pools->IsTaken(&blast.GetGameObject()));
}

TEST(ExplosionTest, AnEntityIsDamagedOncePerBlastThroughItsBodyParts) {
    Street s;
    player::HitEntity& npc = s.Victim("Npc", {2, 0, 0});
    int hits = 0;
    engine::Subscription join1 = npc.OnHitEvent.Join([&](player::HitEntity*) { ++hits; });
    // Together with the NPC's own sphere this puts three colliders in range, all leading to one
    // entity. Damage dealt per collider would count three hits.
    for (float z : {-0.5f, 0.5f}) {
        auto& part = s.Victim<city::BodyPartDamageReciever>("Part", {2, 0, z}, 0.3f);
        part.RerouteEntity = &npc;
        part.GetTransform().SetParent(&npc.GetTransform(), true);
    }
    s.Take().Init(nullptr, 100, 10, {});
    EXPECT_EQ(hits, 1);
}

TEST(ExplosionTest, AWallShieldsDamageAndPush) {
    Street s;
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.SetLayer(kWallLayer);
    wall.GetTransform().SetPosition({3, 0, 0});
    // The wall covers x from 2.75 to 3.25 and z from -5 to 5. The line from the origin to the
    // crate at (5, 0, 2) crosses x = 3 at z = 1.2, so the crate is covered as well as the hidden
    // target.
    wall.AddComponent<engine::BoxCollider>().SetSize({0.5f, 10, 10});
    player::HitEntity& hidden = s.Victim("Hidden", {5, 0, 0});
    player::HitEntity& seen = s.Victim("Seen", {-5, 0, 0});
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    crate.GetTransform().SetPosition({5, 0, 2});
    crate.AddComponent<engine::SphereCollider>();
    crate.AddComponent<city::RagdollMark>();
    // A mass of 10 is above the limit for light bodies tested below, so a crate at rest is the
    // wall's doing and not its weight's.
    engine::Rigidbody& body = s.Body(crate, 10);
    s.Take().Init(nullptr, 100, 10, {});
    s.world.Step();
    EXPECT_EQ(hidden.LastDamage, 0.0f);
    EXPECT_GT(seen.LastDamage, 0.0f);
    EXPECT_EQ(body.Velocity(), engine::Vector3(0));
}

TEST(ExplosionTest, LightBodiesAreNotPushed) {
    Street s;
    struct Case {
        float mass;
        bool pushed;
    };
    // The pair brackets the limit: a body of exactly 4 stays put, one of 4.5 moves.
    const Case cases[] = {{4, false}, {4.5f, true}};
    std::vector<engine::Rigidbody*> bodies;
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject& part = engine::GameObject::Create("Bone");
        // Both bodies are equally far from the blast, at z = -2 and z = 2, so mass is the one
        // thing that can make them differ.
        part.GetTransform().SetPosition({3, 0, i == 0 ? -2.0f : 2.0f});
        part.AddComponent<engine::SphereCollider>();
        part.AddComponent<city::RagdollMark>();
        bodies.push_back(&s.Body(part, cases[i].mass));
    }
    s.Take().Init(nullptr, 100, 10, {});
    s.world.Step();
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(glm::length(bodies[i]->Velocity()) > 0, cases[i].pushed) << cases[i].mass;
}

TEST(ExplosionTest, IgnoredObjectsAndTheirChildrenTakeNothing) {
    Street s;
    player::HitEntity& thrower = s.Victim("Thrower", {1, 0, 0});
    player::HitEntity& hand = s.Victim("Hand", {1, 0, 1});
    hand.GetTransform().SetParent(&thrower.GetTransform(), true);
    player::HitEntity& other = s.Victim("Other", {-1, 0, 0});
    // Only the thrower's object is on the ignore list; the hand is spared because it is a child of
    // it. The thrower is also passed as the owner, which is what the other victim reports as the
    // source of its hit.
    s.Take().Init(&thrower, 100, 10, {&thrower.GetGameObject()});
    EXPECT_EQ(thrower.LastDamage, 0.0f);
    EXPECT_EQ(hand.LastDamage, 0.0f);
    EXPECT_GT(other.LastDamage, 0.0f);
    EXPECT_EQ(other.LastHitOwner.Get(), &thrower);
    EXPECT_EQ(other.LastDamageType, player::DamageType::Explosion);
}

TEST(ExplosionTest, PeopleAreThrownOnlyWhenTheBlastThrows) {
    for (bool throws : {false, true}) {
        // A new Street for each pass, so the second NPC starts active and without a ragdoll.
        Street s;
        s.world.prefabs.Register("Ragdoll", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Ragdoll");
            g.AddComponent<city::RagdollStatus>();
            return g;
        });
        auto& npc = s.Victim<city::HumanoidStatusNPC>("Npc", {2, 0, 0});
        npc.Ragdoll = {"Ragdoll"};
        // Far more than the 100 damage a blast can deal, so the NPC survives and a ragdoll can't
        // be put down to its death.
        npc.Health.Current = 1000;
        Explosion& blast = s.Take();
        blast.ChangeHumanOnRagdoll = throws;
        blast.Init(nullptr, 100, 10, {});
        EXPECT_GT(npc.LastDamage, 0.0f);
        EXPECT_EQ(static_cast<bool>(npc.currentRagdoll), throws);
        // The ragdoll takes the NPC's place: when one appears, the NPC's own object is switched
        // off.
        EXPECT_EQ(npc.GetGameObject().ActiveSelf(), !throws);
    }
}

TEST(ExplosionTest, PropsAndVehiclesArePushed) {
    Street s;
    engine::GameObject& lamp = engine::GameObject::Create("Lamp");
    lamp.GetTransform().SetPosition({0, 0, 3});
    lamp.AddComponent<engine::BoxCollider>();
    s.Body(lamp, 190);
    PseudoDynamicObject& prop = lamp.AddComponent<PseudoDynamicObject>();
    // The prop starts out fixed, so being dynamic after the blast is the blast's work.
    EXPECT_FALSE(prop.IsDynamic());

    engine::GameObject& tank = engine::GameObject::Create("Tank");
    tank.GetTransform().SetPosition({-4, 0, 0});
    engine::Rigidbody& tankBody = s.Body(tank, 1000);
    auto& drivable = tank.AddComponent<vehicles::DrivableTank>();
    auto& status = s.Victim<vehicles::VehicleStatus>("TankStatus", {-4, 0, 0}, 1.5f);
    // The collider sits on this child while the rigidbody is on the tank above it, so a hit on the
    // child has to be passed on to the parent's body.
    status.GetTransform().SetParent(&tank.GetTransform(), true);
    status.rootDrivableVehicle = &drivable;

    s.Take().Init(nullptr, 100, 10, {});
    s.world.Step();
    EXPECT_TRUE(prop.IsDynamic());
    EXPECT_GT(lamp.GetComponent<engine::Rigidbody>()->Velocity().z, 0.0f);
    EXPECT_LT(tankBody.Velocity().x, 0.0f);
    // The tank is level with the blast, so a purely radial push would have no upward part; the
    // force must add some lift.
    EXPECT_GT(tankBody.Velocity().y, 0.0f);
}

TEST(ExplosionTest, APooledBlastStartsFromItsOwnStrengthEachTime) {
    Street s;
    player::HitEntity& far = s.Victim("Far", {15.5f, 0, 0});
    Explosion& big = s.Take();
    big.Init(nullptr, 300, 20, 5000, {});
    // The far sphere's closest point is at 15, so it takes 300 * (1 - 15/20) = 75.
    EXPECT_NEAR(far.LastDamage, 300 * (1 - 15.0f / 20), 0.1f);
    // Cleared so that a hit from the second blast would show. With the template's range of 10 the
    // closest point at 15 is out of reach.
    far.LastDamage = 0;
    s.world.Step();
    // The same pooled object, taken by a user who relies on the template's values.
    Explosion& again = s.Take();
    // If the pool handed out another object, the checks on restored values would prove nothing.
    ASSERT_EQ(&again, &big);
    EXPECT_EQ(again.MaxDamage, 100.0f);
    EXPECT_EQ(again.ExplosionRange, 10.0f);
    EXPECT_EQ(again.MaxForce, 1000.0f);
    player::HitEntity& near = s.Victim("Near", {0, 0, 0});
    again.Init(nullptr, {});
    EXPECT_EQ(far.LastDamage, 0.0f);
    EXPECT_NEAR(near.LastDamage, 100.0f, 0.01f);
}

TEST(ExplosionTest, AFullSoundPoolSkipsTheBlastsSoundNotItsTargets) {
    Street s;
    s.world.prefabs.Register("PointSound",
                             []() -> engine::GameObject& { return engine::GameObject::Create("PointSound"); });
    auto& sounds =
        engine::GameObject::Create("PointSounds").AddComponentWith<PointSoundManager>([](PointSoundManager& p) {
            p.pointSound = engine::Prefab{"PointSound"};
            p.AudioClips.push_back({"boom", {}, AudioClip{"boom", 3}, 1, TypeOfSound::Explosion});
        });
    engine::GameObject::Create("ExplosionFx").AddComponent<player::ExplosionSFX>();
    // A busy fight: every sound of the default template is still playing.
    for (int i = 0; i < 30; ++i) sounds.PlaySoundAtPoint({0, 0, 0}, TypeOfSound::Explosion);
    player::HitEntity& victim = s.Victim("Victim", {3, 0, 0});
    Explosion& blast = s.Take();
    blast.needEmit = true;
    // Capturing starts after the pool has been filled, so warnings from the loop above are not
    // counted, just the one the blast causes.
    engine::LogCapture log;
    blast.Init(nullptr, 100, 10, {});
    EXPECT_GT(victim.LastDamage, 0.0f);
    // The refused sound must not cut Init short: the blast still deals its damage and still goes
    // back to the pool.
    EXPECT_FALSE(s.pools->IsTaken(&blast.GetGameObject()));
    // The pool's warning, once, and nothing raised.
    const auto& lines = log.Entries();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const engine::LogEntry& e) { return e.message.find("exceed maximum") != std::string::npos; }),
        1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(ParticleEffectsTest, FadeHoldsFullRateThenFadesAndStops) {
    engine::World world;
    engine::GameObject& smoke = engine::GameObject::Create("Smoke");
    engine::ParticleSystem& particles = smoke.AddComponent<engine::ParticleSystem>();
    // Set before the fade component is added, so the rate it records is 20 to 40. The checks read
    // both ends of that range.
    particles.emission.rateOverTime = engine::MinMaxCurve(20, 40);
    smoke.AddComponentWith<FadeOutParticles>([](FadeOutParticles& f) {
        f.DelayBeforeFade = 2;
        f.StartedFadeProgress = 1;
    });
    world.RunFor(1.9);
    EXPECT_EQ(particles.emission.rateOverTime.max, 40.0f);
    // Now at 2.5 s, past the delay of 2 but before the fade is complete, so the rate lies strictly
    // between 0 and 40. The next 0.6 s lead to 3.1 s, when emission is off.
    world.RunFor(0.6);
    EXPECT_LT(particles.emission.rateOverTime.max, 40.0f);
    EXPECT_GT(particles.emission.rateOverTime.max, 0.0f);
    EXPECT_TRUE(particles.emission.enabled);
    world.RunFor(0.6);
    EXPECT_FALSE(particles.emission.enabled);
    // Enabled again: the recorded rate is back.
    smoke.SetActive(false);
    smoke.SetActive(true);
    EXPECT_EQ(particles.emission.rateOverTime.min, 20.0f);
    EXPECT_TRUE(particles.emission.enabled);
}

TEST(ParticleEffectsTest, EmissionFollowsTheComponentAndObjectsSwitchThemselvesOff) {
    engine::World world;
    engine::GameObject& sparks = engine::GameObject::Create("Sparks");
    engine::ParticleSystem& particles = sparks.AddComponent<engine::ParticleSystem>();
    EmitOnEnable& emit = sparks.AddComponent<EmitOnEnable>();
    // Only the component is switched here, not the object, and emission has to follow it both
    // ways.
    emit.SetEnabled(false);
    EXPECT_FALSE(particles.emission.enabled);
    emit.SetEnabled(true);
    EXPECT_TRUE(particles.emission.enabled);

    sparks.AddComponentWith<DelayedDisableObject>([](DelayedDisableObject& d) { d.Delay = 1; });
    // The delay is 1 s, so the object is still active at 0.9 s and has switched itself off by 1.1
    // s.
    world.RunFor(0.9);
    EXPECT_TRUE(sparks.ActiveSelf());
    world.RunFor(0.2);
    EXPECT_FALSE(sparks.ActiveSelf());
}

}  // namespace
}  // namespace game::core
