/*
 * Checks what a shot leaves to be seen: the line beams of the laser eyes and the pooled particle
 * streaks. The beams and streaks come from prefabs looked up by name, so RegisterBeamAndTracer
 * runs before the objects that refer to them are built. The beam tests fire no real shot; they
 * write the last hit into the weapon and invoke its AfterAttackEvent, on which both tracers draw.
 * The pool test calls Shoot directly and then waits for the streaks to end.
 */
#include <gtest/gtest.h>

#include "combat/weapons/fire_eyes.h"
#include "combat/weapons/fire_eyes_tracer.h"
#include "combat/weapons/laser_tracer.h"
#include "combat/weapons/trace_sfx.h"
#include "combat/weapons/tracer_fx_callback.h"
#include "combat/weapons/tracers.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/combat/combat_world.h"

namespace game::combat::testing {
namespace {

void RegisterBeamAndTracer(engine::World& world) {
    world.prefabs.Register("Beam", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Beam");
        g.AddComponent<engine::LineRenderer>();
        return g;
    });
    world.prefabs.Register("Tracer", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Tracer");
        auto& tracer = g.AddComponent<TraceSFX>();
        engine::GameObject& streak = engine::GameObject::Create("Streak");
        streak.GetTransform().SetParent(&g.GetTransform(), false);
        auto& system = streak.AddComponent<engine::ParticleSystem>();
        system.main.loop = false;
        system.main.duration = 0.05f;
        // Emission lasts 0.05 s and a particle 0.2 s, so a streak is over after about 0.25 s. The
        // pool test waits 0.5 s for them, and longer values here would need a longer wait there.
        system.main.startLifetime = 0.2f;
        system.emission.rateOverTime = 0;
        streak.AddComponentWith<TracerFXCallback>([&](TracerFXCallback& c) { c.holder.Reset(&tracer); });
        return g;
    });
}

// Laser eyes whose last shot ended at hitPosition, with both eyes' beams.
FireEyes& Eyes(player::HitEntity& owner) {
    engine::GameObject& g = engine::GameObject::Create("Eyes");
    g.GetTransform().SetParent(&owner.GetTransform(), false);
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle");
    muzzle.GetTransform().SetParent(&g.GetTransform(), false);
    engine::GameObject& second = engine::GameObject::Create("SecondMuzzle");
    second.GetTransform().SetParent(&g.GetTransform(), false);
    auto& eyes = g.AddComponentWith<FireEyes>([&](FireEyes& w) { w.SecondMuzzle.Reset(&second.GetTransform()); });
    // Each tracer keeps a beam of its own from the same prefab, LaserTracer in currentLaser and
    // FireEyesTracer in secondLaser.
    g.AddComponentWith<LaserTracer>([](LaserTracer& t) { t.LaserPrefab = engine::Prefab{"Beam"}; });
    g.AddComponentWith<FireEyesTracer>([](FireEyesTracer& t) { t.LaserPrefab = engine::Prefab{"Beam"}; });
    return eyes;
}

// A hit at 12 m gives points at 0, 5, 10 and 12. At 10 m the end falls on a segment border and is
// not doubled, so there are 3. A hit position of zero counts as no hit and gives 100 / 5 + 1 = 21.
TEST(LaserBeams, PointsEveryFiveMetresToTheHitOrAHundredMetresIntoTheSky) {
    struct Case {
        engine::Vector3 hit;
        int points;
        float length;
        float segment = 5;
    };
    // A segment length of 0 or less draws the beam straight instead of never ending its points.
    for (const Case c : {Case{{0, 0, 12}, 4, 12}, Case{{0, 0, 10}, 3, 10}, Case{{0, 0, 0}, 21, 100},
                         Case{{0, 0, 12}, 2, 12, 0}, Case{{0, 0, 12}, 2, 12, -1}}) {
        CombatWorld range;
        RegisterBeamAndTracer(range.world);
        FireEyes& eyes = Eyes(*range.shooter);
        eyes.GetGameObject().GetComponent<LaserTracer>()->SegmentLength = c.segment;
        range.world.Step();
        eyes.LastHitDirectionVector = {0, 0, 1};
        eyes.LastHitPosition = c.hit;
        eyes.AfterAttackEvent.Invoke(eyes);
        auto* tracer = eyes.GetGameObject().GetComponent<LaserTracer>();
        const engine::LineRenderer* beam = tracer->currentLaser.Get();
        ASSERT_NE(beam, nullptr);
        ASSERT_EQ(beam->PositionCount(), c.points) << c.length;
        EXPECT_NEAR(beam->GetPosition(c.points - 1).z, c.length, 1e-4);
        // The inner points stray sideways by up to 0.2 but keep their exact depth. The last point
        // is checked above, and a straight beam of two points has no inner ones.
        for (int i = 1; i < c.points - 1; ++i) {
            const engine::Vector3 p = beam->GetPosition(i);
            EXPECT_NEAR(p.z, 5.0f * static_cast<float>(i), 1e-4);
            EXPECT_LE(std::fabs(p.x), 0.2f + 1e-5f);
            EXPECT_LE(std::fabs(p.y), 0.2f + 1e-5f);
        }
    }
}

TEST(LaserBeams, PuttingTheEyesAwayReturnsBothBeamsToThePool) {
    CombatWorld range;
    RegisterBeamAndTracer(range.world);
    FireEyes& eyes = Eyes(*range.shooter);
    range.world.Step();
    eyes.LastHitDirectionVector = {0, 0, 1};
    eyes.LastHitPosition = {0, 0, 12};
    eyes.AfterAttackEvent.Invoke(eyes);
    auto* second = eyes.GetGameObject().GetComponent<FireEyesTracer>();
    ASSERT_TRUE(second->secondLaser);
    core::PoolManager& pools = *core::PoolManager::Instance();
    // Counted while both beams are in use, so their return has to raise it by exactly two.
    const int vacant = pools.VacantCount("Beam");
    eyes.GetGameObject().SetActive(false);
    EXPECT_FALSE(second->secondLaser);
    EXPECT_EQ(pools.VacantCount("Beam"), vacant + 2);
}

TEST(Tracers, FiftyQuickShotsGrowAPoolOfTenByFortyAndAllComeBack) {
    CombatWorld range;
    RegisterBeamAndTracer(range.world);
    auto& tracers = engine::GameObject::Create("Tracers").AddComponentWith<Tracers>([](Tracers& t) {
        t.startUpAmount = 10;
        t.tracerTemplate = engine::Prefab{"Tracer"};
    });
    range.world.Step();
    EXPECT_EQ(tracers.Made(), 10);
    // No step runs between the shots, so no streak can come back in time for a later one: ten come
    // from the pool and the other 40 are made.
    for (int i = 0; i < 50; ++i) tracers.Shoot({0, 1, 0}, {0, 0, 1});
    EXPECT_EQ(tracers.Made(), 50);
    EXPECT_TRUE(tracers.inActive.empty());
    range.Seconds(0.5f);
    EXPECT_EQ(tracers.inActive.size(), 50u);
}

}  // namespace
}  // namespace game::combat::testing
