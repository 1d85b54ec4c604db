/*
 * Plays camera effects on top of a mode that holds a fixed pose, so whatever differs from that
 * pose comes from the effect. EffectManager creates the effects, the fields are set before Play,
 * and time then advances either by world frames or by one hand-made step when an exact moment
 * matters. The tests cover the shared fade envelope, looping, single effects and their degenerate
 * settings, then the noise source and the speed lines, which need only a world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera_controls/camera/camera_effects.h"
#include "camera_controls/camera/earthquake.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/explosion_cfx.h"
#include "camera_controls/camera/fall.h"
#include "camera_controls/camera/fire_kick.h"
#include "camera_controls/camera/no.h"
#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/camera/smooth_random.h"
#include "camera_controls/camera/speed_effect.h"
#include "camera_controls/camera/sprint_shake.h"
#include "camera_controls/camera/stomp.h"
#include "camera_controls/camera/yes.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "tests/camera_controls/camera/camera_rig.h"
#include "tests/camera_controls/camera/pose_mode.h"

namespace game::camera_controls {
namespace {

using testing::CameraRig;
using testing::PoseMode;

// Effects laid on a camera that a mode holds at the origin looking north.
struct Effects {
    CameraRig rig;
    PoseMode* mode = nullptr;
    Effects() {
        mode = &rig.Child("ThirdPerson").AddComponent<PoseMode>();
        rig.Start(mode);
        // One frame lets the mode place the camera first, so tests that read the pose before
        // stepping find it at the origin.
        rig.world.Step();
    }
    engine::Transform& Camera() const { return rig.camera->GetTransform(); }
    // One envelope step of dt seconds, outside the frame loop.
    void Step(CameraEffect& effect, float dt) {
        // PostUpdate takes its time from the world, so writing deltaTime first lets a single call
        // land on an exact moment, such as 0.49 s, which whole frames would miss.
        rig.world.time.deltaTime = dt;
        effect.PostUpdate();
    }
};

TEST(CameraEffect, TheEnvelopeFadesInHoldsAndFadesOut) {
    using S = CameraEffect::FadeState;
    struct Case {
        float length, fadeIn, fadeOut, at;
        S state;
        float fadeInAfterPlay;
    };
    // The fade-out starts at length minus fadeOut: with length 2 and a fade-out of 0.5 that is
    // 1.5, so 1.0 is still full and 1.75 is fading. With length 1, a fade-in of 0.8 and a fade-out
    // of 0.5, both phases claim 0.6 and the fade-out takes it.
    const Case cases[] = {
        {1, 0.5f, 0.5f, 0.25f, S::FadeIn, 0.5f},
        {2, 0.5f, 0.5f, 1.0f, S::Full, 0.5f},
        {2, 0.5f, 0.5f, 1.75f, S::FadeOut, 0.5f},
        {1, 2, 0, 0.5f, S::FadeIn, 1},            // the fade-in is held within the length
        {1, 0.8f, 0.5f, 0.6f, S::FadeOut, 0.8f},  // overlapping fades: the fade-out wins
        {1, 0.5f, 0.5f, 0.49f, S::FadeIn, 0.5f},  // fades as long as the effect: no full phase
        {1, 0.5f, 0.5f, 0.51f, S::FadeOut, 0.5f},
    };
    for (const Case& c : cases) {
        Effects e;
        SkillShake& shake = e.rig.effects->Create<SkillShake>();
        shake.SetShake(c.length, c.fadeIn, c.fadeOut, 1, 10);
        shake.Play();
        // Play itself shortens the field: a fade-in of 2 on an effect of length 1 becomes 1. It is
        // read before any step to show that.
        EXPECT_FLOAT_EQ(shake.FadeIn, c.fadeInAfterPlay);
        e.Step(shake, c.at);
        EXPECT_EQ(shake.fadeState, c.state) << c.length << " " << c.fadeIn << " " << c.fadeOut << " at " << c.at;
        EXPECT_TRUE(shake.Playing());
    }
}

TEST(CameraEffect, AnEffectStopsAtItsLengthUnlessItLoops) {
    Effects e;
    SprintShake& shake = e.rig.effects->Create<SprintShake>();
    shake.Loop = true;
    shake.Play();
    e.rig.Seconds(3.5f);
    EXPECT_TRUE(shake.Playing());
    // The timeout starts over with each loop; if it added up it would stand near 3.5 here.
    EXPECT_LT(shake.timeout, 1.01f);
    EXPECT_NE(shake.diff, engine::Vector3(0));
    shake.Stop();
    shake.Play();  // a restart forgets the offset it laid last
    EXPECT_EQ(shake.diff, engine::Vector3(0));
    // The flag is cleared while the effect plays, and the current pass is then its last.
    shake.Loop = false;
    e.rig.Seconds(1.1f);
    EXPECT_FALSE(shake.Playing());
}

TEST(CameraEffect, TheShakeTurnsTheCameraAroundTheModesPose) {
    Effects e;
    e.rig.manager->ShakeCamera(2, 0.3f, 0.1f, 0.1f, 10);
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        e.rig.world.Step();
        const engine::Vector3 angles = e.Camera().EulerAngles();
        // Euler angles wrap, so a tilt of one degree below zero may read as 359; DeltaAngle turns
        // that into -1 before the size is taken.
        for (int k = 0; k < 3; ++k) largest = std::max(largest, std::fabs(engine::DeltaAngle(0, angles[k])));
    }
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, 3 * 4.0f);  // the noise stays within a few times its size of 3 degrees
    e.rig.Seconds(2);
    EXPECT_LT(engine::Angle(e.Camera().Rotation(), engine::Identity()), 1e-3f);  // over, the mode's pose
}

TEST(CameraEffect, AFallDipsDeeperForHarderLandingsUpToTwoMetres) {
    struct Case {
        float impact, cap;
    };
    // An impact of 10 already reaches the 2 m limit, 30 goes no deeper, and 5 gives half of it.
    for (const Case c : {Case{30, 2}, Case{10, 2}, Case{5, 1}}) {
        Effects e;
        Fall& fall = e.rig.effects->Create<Fall>();
        fall.Mass = 1;
        fall.Strength = 60;
        fall.Damping = 8;
        fall.Force = 20;
        fall.ForceFrames = 3;
        // Without a fade-in the push acts at full strength from the first frame, so the envelope
        // does not make the dip shallower.
        fall.FadeIn = 0;
        fall.ImpactVelocity = c.impact;
        fall.Play();
        float lowest = 0;
        for (int i = 0; i < 40; ++i) {
            e.rig.world.Step();
            lowest = std::min(lowest, e.Camera().Position().y);
        }
        EXPECT_FLOAT_EQ(fall.DistanceMax, c.cap);
        // The push is strong enough to drive the spring to its stop in all three cases, so the
        // lowest point equals the cap instead of just staying within it.
        EXPECT_NEAR(lowest, -c.cap, 1e-4f) << c.impact;
    }
}

// Springs without mass and kicks that fill the whole effect would divide by zero.
TEST(CameraEffect, DegenerateSpringsAndKicksLeaveTheCameraWhole) {
    Effects e;
    Stomp& stomp = e.rig.effects->Create<Stomp>();
    stomp.Mass = 0;
    stomp.Strength = 50;
    stomp.Play();
    ExplosionCFX& blast = e.rig.effects->Create<ExplosionCFX>();
    blast.Mass = 0;
    blast.Strength = 50;
    blast.position = e.Camera().Position();  // at the camera: no push direction
    blast.Play();
    FireKick& kick = e.rig.effects->Create<FireKick>();
    kick.Length = 0.2f;
    kick.KickTime = 0.5f;  // held to the length
    kick.KickAngle = 5;
    kick.Play();
    EXPECT_FLOAT_EQ(kick.KickTime, 0.2f);
    // Half a second of frames runs past the kick's 0.2 s, so its end is covered too. Every frame
    // is checked, and the assert stops at the first bad one, before a NaN can carry over and blur
    // where it began.
    for (int i = 0; i < 30; ++i) {
        e.rig.world.Step();
        const engine::Vector3 p = e.Camera().Position();
        const engine::Vector3 a = e.Camera().EulerAngles();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << i;
        ASSERT_TRUE(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z)) << i;
    }
    // A spring without mass is left at rest instead of being accelerated.
    EXPECT_FLOAT_EQ(stomp.spring.distance, 0);
    // Replaying with a zero length leaves no time for either the kick or the return, yet the
    // angles must stay finite.
    kick.Length = 0;  // no length at all
    kick.Play();
    for (int i = 0; i < 3; ++i) {
        e.rig.world.Step();
        ASSERT_TRUE(std::isfinite(e.Camera().EulerAngles().x)) << i;
    }
}

TEST(CameraEffect, TheRecoilKickTiltsTheCameraUpAndSettles) {
    Effects e;
    FireKick& kick = e.rig.effects->Create<FireKick>();
    kick.Length = 0.5f;
    kick.KickTime = 0.1f;
    // With both fades off the envelope stays at full strength, so the angles below are those of
    // the kick alone.
    kick.FadeIn = kick.FadeOut = 0;
    kick.KickAngle = 6;
    kick.Play();
    // Exactly the KickTime, so the kick stands at its full 6 degrees; looking up is a negative
    // pitch.
    e.Step(kick, 0.1f);
    EXPECT_NEAR(engine::DeltaAngle(0, e.Camera().EulerAngles().x), -6, 1e-3f);  // up by the kick
    // Now at 0.3 s. The return runs from 0.1 to 0.5 s, so 0.2 of its 0.4 s have passed and half of
    // the 6 degrees is left.
    e.Step(kick, 0.2f);
    EXPECT_NEAR(engine::DeltaAngle(0, e.Camera().EulerAngles().x), -3, 1e-3f);  // half way back
}

// The camera's angles a tenth of a second into a swing of 5 degrees at full strength.
template <class Swing>
engine::Vector3 Swung() {
    Effects e;
    Swing& swing = e.rig.effects->template Create<Swing>();
    swing.Length = 2;
    swing.FadeIn = swing.FadeOut = 0;
    swing.Angle = 5;
    swing.Speed = 10;
    swing.Play();
    // A single step of 0.1 s instead of frames, so the sine is read at one known time.
    e.Step(swing, 0.1f);
    const engine::Vector3 angles = e.Camera().EulerAngles();
    return {engine::DeltaAngle(0, angles.x), engine::DeltaAngle(0, angles.y), engine::DeltaAngle(0, angles.z)};
}

TEST(CameraEffect, TheNodPitchesAndTheHeadShakeTurns) {
    // Angle times the sine of time times speed: 5 * sin(1), about 4.2 degrees. Yes puts it on the
    // pitch and No on the yaw, and the other axis must stay still.
    const float swing = 5 * std::sin(0.1f * 10);
    const engine::Vector3 nod = Swung<Yes>();
    EXPECT_NEAR(nod.x, swing, 1e-3f);
    EXPECT_NEAR(nod.y, 0, 1e-3f);
    const engine::Vector3 headShake = Swung<No>();
    EXPECT_NEAR(headShake.x, 0, 1e-3f);
    EXPECT_NEAR(headShake.y, swing, 1e-3f);
}

TEST(EffectManager, MakesOneEffectPerKindAndNothingForOtherValues) {
    Effects e;
    EffectManager& effects = *e.rig.effects;
    CameraEffect* skill = effects.Create(CameraEffects::Type::Skill);
    EXPECT_NE(dynamic_cast<SkillShake*>(skill), nullptr);
    // Asking again for the same kind returns the existing effect, so holders of the first pointer
    // keep a valid one.
    EXPECT_EQ(effects.Create(CameraEffects::Type::Skill), skill);
    EXPECT_NE(dynamic_cast<SprintShake*>(effects.Create(CameraEffects::Type::SprintShake)), nullptr);
    EXPECT_NE(dynamic_cast<Yes*>(effects.Create(CameraEffects::Type::Yes)), nullptr);
    EXPECT_NE(dynamic_cast<No*>(effects.Create(CameraEffects::Type::No)), nullptr);
    EXPECT_NE(dynamic_cast<Earthquake*>(effects.Create(CameraEffects::Type::Earthquake)), nullptr);
    EXPECT_EQ(effects.Create(static_cast<CameraEffects::Type>(8)), nullptr);
    // Skill, SprintShake, Yes, No and Earthquake: neither the repeated request nor the unknown
    // value 8 added an entry.
    EXPECT_EQ(effects.effects.size(), 5u);
}

TEST(SmoothRandom, TheShakeNoiseRepeatsWithTheWorldsSeed) {
    const auto sample = [](uint32_t seed) {
        engine::WorldOptions options;
        options.seed = seed;
        // Each sample has a world of its own, so the noise must start afresh from that world's
        // seed and carry nothing over from an earlier world.
        engine::World world(options);
        // Moves the clock on half a second, so the noise is not read at its starting point.
        world.Step(30);
        return SmoothRandom::GetVector3(10);
    };
    EXPECT_EQ(sample(7), sample(7));
    EXPECT_NE(sample(7), sample(8));
}

TEST(SpeedEffect, LinesShowAboveFiveMetresASecondAndComeNearestAtTwenty) {
    engine::World world;
    engine::GameObject& root = engine::GameObject::Create("SpeedLines");
    engine::GameObject& line = engine::GameObject::Create("Line");
    line.GetTransform().SetParent(&root.GetTransform(), false);
    engine::Camera& linesCamera = engine::GameObject::Create("LinesCamera").AddComponent<engine::Camera>();
    auto& effect = engine::GameObject::Create("SpeedEffect").AddComponentWith<SpeedEffect>([&](SpeedEffect& s) {
        s.linesRoot = &root;
        s.lines = {&line};
        s.speedLinesCamera = &linesCamera;
    });
    world.Step();
    struct Case {
        float speed;
        bool active;
        bool shown;
        float depth;
    };
    // The last row is fast enough but inactive, so speed alone does not show the lines. The depth
    // of -4 marks the rows at or above 20 m/s, where the lines come no nearer.
    const Case cases[] = {{4.9f, true, false, 0}, {5.1f, true, true, -8}, {12.5f, true, true, -6},
                          {20, true, true, -4},   {40, true, true, -4},   {30, false, false, 0}};
    for (const Case& c : cases) {
        // Apply takes the squared speed, so the limits of 5 and 20 m/s act as 25 and 400.
        effect.Apply(c.speed * c.speed, c.active);
        EXPECT_EQ(root.ActiveSelf(), c.shown) << c.speed;
        EXPECT_EQ(linesCamera.Enabled(), c.shown) << c.speed;
        if (!c.shown) continue;
        // The blend is linear in the squared speed: 12.5 gives (156.25 - 25) / 375 = 0.35, which
        // puts the root at -8 + 4 * 0.35 = -6.6.
        const float k = (c.speed * c.speed - 25) / (400 - 25);
        EXPECT_NEAR(root.GetTransform().LocalPosition().z, c.depth == -4 ? -4 : -8 + 4 * k, 2e-2f) << c.speed;
        EXPECT_NEAR(line.GetTransform().LocalPosition().z, 10, 0.5f);
        // The roll may jitter to either side of zero, so it is measured as a signed difference; a
        // raw angle just below zero could read as nearly 360.
        EXPECT_LE(std::fabs(engine::DeltaAngle(0, root.GetTransform().LocalEulerAngles().z)), 0.5f);
    }
}

}  // namespace
}  // namespace game::camera_controls
