/*
 * Tests the rope from its arithmetic up to its effect on the world. The first tests check the pull
 * formula and the curve points without a world, the next ones fire a Rope with a line renderer
 * from a fixed hand, and the last ones let a hero with a camera shoot at a crate. CrateWorld
 * builds the scene for those, and timing matters there, since the yank comes some time after the
 * shot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/third_person_camera_mode.h"
#include "camera_controls/camera/third_person_config.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "player/movement/animation_controller.h"
#include "player/movement/rope.h"
#include "player/movement/rope_points_maker.h"
#include "tests/player/hero_world.h"

namespace game::player {
namespace {

TEST(RopePull, TheYankGrowsThenFadesAndNeverPushesAway) {
    struct Case {
        float distance;
        float force;
    };
    // d - 0.01 d^2 - 1, and nothing where that turns negative (past about 99 m, while targets
    // are found to 500 m).
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{20, 15}, Case{50, 24}, Case{98, 0.96f}, Case{99.5f, 0},
                         Case{200, 0}, Case{500, 0}}) {
        // For example, 20 - 0.01 * 400 - 1 = 15 and 98 - 96.04 - 1 = 0.96, while 1 gives -0.01 and
        // 99.5 about -0.5, both held at 0.
        EXPECT_NEAR(AnimationController::ForceScale(c.distance), c.force, 1e-3f) << c.distance;
    }
    // A person yanked from 20 m: six times the scale toward the hero, six times the vertical
    // component (5) upward.
    EXPECT_NEAR(AnimationController::ForceScale(20) * 6, 90, 1e-3f);
}

TEST(RopeLine, TheSpiralNarrowsToTheRopesAxisAndStraightens) {
    RopePointsMaker maker(0.5f, 1, 20, 0.1f);
    for (float length : {30.0f, 5.0f}) {
        const auto& points = maker.CreateCurve(length);
        // The spiral covers at most 20 of the length. A rope of 30 gives 20 / 0.1 + 2 = 202
        // points, one of 5 gives 52.
        const float spiral = std::min(20.0f, length);
        ASSERT_EQ(points.size(), static_cast<size_t>(std::lround(spiral / 0.1f)) + 2) << length;
        EXPECT_EQ(points.front(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(points.back(), engine::Vector3(0, 0, length));
        float last = 1e9f;
        // Leaves out both end points, which lie on the axis; between them the radius may shrink or
        // stay, but not grow.
        for (size_t i = 1; i + 1 < points.size(); ++i) {
            const float r = std::hypot(points[i].x, points[i].y);
            EXPECT_LE(r, last + 1e-5f) << i;
            last = r;
        }
        // At 1 the straightening is complete, so each point must lie on the axis.
        for (const engine::Vector3& p : maker.straighteningPoints(1)) {
            EXPECT_NEAR(p.x, 0, 1e-5f);
            EXPECT_NEAR(p.y, 0, 1e-5f);
        }
    }
}

// A world holding just a hand at height 1 and a rope hooked to it. The world owns the objects; the
// two pointers are borrowed and valid as long as it lives.
struct RopeWorld {
    engine::World world;
    Rope* rope = nullptr;
    engine::LineRenderer* line = nullptr;
    RopeWorld() {
        engine::GameObject& hand = engine::GameObject::Create("Hand");
        hand.GetTransform().SetPosition({0, 1, 0});
        engine::GameObject& g = engine::GameObject::Create("Rope");
        line = &g.AddComponent<engine::LineRenderer>();
        rope = &g.AddComponentWith<Rope>([&](Rope& r) { r.HookPlaceholder.Reset(&hand.GetTransform()); });
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient like 29.999 does not lose a step to
    // truncation.
    void Seconds(float s) { world.Step(static_cast<int>(s / world.time.frameStep + 0.5)); }
};

TEST(RopeLine, AShotUncoilsStraightensAndStaysOnItsTarget) {
    RopeWorld w;
    w.rope->ShootTarget({0, 1, 0.9f}, 0.2f, 0.2f, false);
    EXPECT_FALSE(w.rope->RopeEnabled());  // within 1 m of the hand: ignored

    w.rope->ShootTarget({0, 1, 10}, 0.2f, 0.2f, false);
    EXPECT_TRUE(w.rope->RopeEnabled());
    EXPECT_GT(w.line->PositionCount(), 2);
    w.Seconds(0.5f);
    EXPECT_EQ(w.rope->state, Rope::State::decreasing);
    // Stops the test here if the line is not down to two points, since the next check reads point
    // 1.
    ASSERT_EQ(w.line->PositionCount(), 2);
    // Line points are stored in the rope's local space, so the end is converted to world space
    // before it is compared with the target.
    EXPECT_NEAR(engine::Distance(w.rope->GetTransform().TransformPoint(w.line->GetPosition(1)), {0, 1, 10}), 0, 1e-3f);
}

TEST(RopeLine, AMissFadesAtOnceOnceStraightened) {
    RopeWorld w;
    w.rope->ShootFail({0, 0, 1}, 30, 0.2f, 0.2f, false);
    EXPECT_TRUE(w.rope->RopeEnabled());
    // With the two 0.2 arguments the line is still up 0.3 s after the shot and gone by 0.5 s.
    w.Seconds(0.3f);
    EXPECT_TRUE(w.rope->RopeEnabled());
    // The fade's clock runs from the shot: straightened, the line is gone the next frame.
    w.Seconds(0.2f);
    EXPECT_FALSE(w.rope->RopeEnabled());
}

// The hero with its camera behind it and a crate (a small dynamic body) ahead in the rope's aim.
struct CrateWorld : testing::HeroWorld {
    engine::GameObject* crate = nullptr;
    CrateWorld()
        : HeroWorld({0, 0, 0}, 0, 1.0 / 60.0, [] {
              engine::GameObject& rig = engine::GameObject::Create("GameCamera");
              engine::GameObject& third = engine::GameObject::Create("ThirdPerson");
              third.GetTransform().SetParent(&rig.GetTransform(), false);
              third.AddComponent<camera_controls::ThirdPersonConfig>();
              auto& mode = third.AddComponent<camera_controls::ThirdPersonCameraMode>();
              auto& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
              engine::GameObject& managerObject = engine::GameObject::Create("CameraManager");
              managerObject.GetTransform().SetParent(&rig.GetTransform(), false);
              managerObject.AddComponentWith<camera_controls::CameraManager>([&](camera_controls::CameraManager& m) {
                  m.ActivateModeOnStart = &mode;
                  m.MainCamera = &camera;
              });
          }) {
        crate = &engine::GameObject::Create("Crate");
        crate->SetLayer(engine::LayerMask::NameToLayer("SmallDynamic"));
        crate->GetTransform().SetPosition({0, 1.5f, 8});
        // At 3 high and centred at 1.5 the crate stands on the ground, and its near face is at z =
        // 7.5.
        crate->AddComponent<engine::BoxCollider>().SetSize({6, 3, 1});
        crate->AddComponentWith<engine::Rigidbody>([](engine::Rigidbody& b) { b.SetMass(20); });
        controller->useRope = true;
        // Lets the hero, camera and crate settle before a test shoots.
        Seconds(1);
    }
};

TEST(RopeDrag, ATargetGoneBeforeTheYankIsLeftAlone) {
    for (bool pooled : {false, true}) {
        CrateWorld w;
        w.Press("ShootRope");
        w.world.Step(2);
        w.Release("ShootRope");
        // The rope must be on its way at this point, or removing the crate would test nothing.
        ASSERT_TRUE(w.controller->IsRopeFlying()) << pooled;
        // Switched off (as a pool does) or destroyed before the yank comes.
        if (pooled) {
            w.crate->SetActive(false);
        } else {
            engine::Destroy(w.crate);
        }
        // Runs past the moment of the yank; the controller has to end in its default rope state
        // although the target never gets pulled.
        w.Seconds(1);
        EXPECT_FALSE(w.controller->IsRopeFlying()) << pooled;
        EXPECT_EQ(w.controller->ropeState, RopeShootState::Default) << pooled;
    }
}

TEST(RopeDrag, ACrateOnTheRopeIsYankedTowardTheHero) {
    CrateWorld w;
    w.Press("ShootRope");
    w.world.Step(2);
    w.Release("ShootRope");
    // Long enough for the rope to arrive and the yank to be applied, while the crate is still
    // moving up.
    w.Seconds(0.6f);
    const engine::Vector3 v = w.crate->GetComponent<engine::Rigidbody>()->Velocity();
    EXPECT_LT(v.z, 0);  // toward the hero
    EXPECT_GT(v.y, 0);  // and up
}

}  // namespace
}  // namespace game::player
