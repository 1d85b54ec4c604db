/*
 * Checks rigid body behaviour by building a small scene in a fresh World, stepping it 0.02 s at a
 * time and comparing velocities and positions with hand-computed values or bounds. The World comes
 * first in each test because the scene builders and the Physics calls act without being handed
 * one. Step counts are chosen so that the motion under test has had time to happen, and reads made
 * before a step check effects that must be immediate.
 */
#include <gtest/gtest.h>

#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

TEST(Rigidbody, FallsUnderGravityAndRestsOnTheGround) {
    World world(OneStepPerFrame());
    Ground();
    Rigidbody& ball = Ball("ball", {0, 5, 0});
    // Ten steps lower the ball by only about 0.2 m, so it is still far above the ground and its
    // speed is that of pure free fall, about -1.96.
    world.Step(10);
    // Free fall for 0.2 s: v = g t (semi-implicit Euler).
    EXPECT_NEAR(ball.Velocity().y, -9.81f * 0.2f, 0.05f);
    EXPECT_LT(ball.GetTransform().Position().y, 5.0f);
    // The remaining fall takes under a second of these 4 s; the rest is time to settle. The centre
    // then sits one radius, 0.5, above the ground's top at y = 0.
    world.Step(200);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_LT(glm::length(ball.Velocity()), 0.05f);
}

TEST(Rigidbody, EachForceModeChangesVelocityByItsRule) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step for a 2 kg body pushed with 10 along X
    };
    // With a mass of 2 and a step of 0.02 s, the four rules give 0.1, 0.2, 5 and 10. A mass other
    // than 1 is needed to tell the modes that divide by mass from those that ignore it.
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        // A new World for each mode keeps velocity from one case out of the next.
        World world(OneStepPerFrame());
        Rigidbody& body = Ball("b", {0, 10, 0}, 0.5f, 2);
        body.SetUseGravity(false);
        body.SetAngularDrag(0);
        world.Step();
        body.AddForce({10, 0, 0}, c.mode);
        world.Step();
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-3f) << static_cast<int>(c.mode);
        EXPECT_NEAR(body.Velocity().y, 0, 1e-5f);
    }
}

TEST(Rigidbody, RelativeForceTorqueAndDragFollowTheBody) {
    World world(OneStepPerFrame());
    Rigidbody& body = Ball("b", {0, 10, 0});
    body.SetUseGravity(false);
    body.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    world.Step();
    body.AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);  // the body's forward is world +X
    body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    // Both velocities are read before the next step, so a VelocityChange has to show up at once.
    EXPECT_NEAR(body.Velocity().x, 1, 1e-4f);
    EXPECT_NEAR(body.AngularVelocity().y, 2, 1e-4f);
    body.SetDrag(1);
    world.Step();
    // Drag divides the velocity by 1 + drag * step, here 1 / 1.02, or about 0.980.
    EXPECT_NEAR(body.Velocity().x, 1 / (1 + 0.02f), 1e-3f);
    // The body is spinning at about 2, so the new limit of 1 has to cut the spin by the end of the
    // next step.
    body.SetMaxAngularVelocity(1);
    world.Step();
    EXPECT_LE(glm::length(body.AngularVelocity()), 1.0f + 1e-4f);
}

TEST(Rigidbody, ConstraintsFreezeAxes) {
    World world(OneStepPerFrame());
    Rigidbody& body = Ball("b", {0, 10, 0});
    // Gravity stays on, so the frozen Y axis is what holds the body at height 10. X stays free: 3
    // m/s over ten steps is 0.6 m, just past the 0.5 checked below.
    body.SetConstraints(FreezePositionY | FreezeRotation);
    world.Step();
    body.AddForce({3, 0, 0}, ForceMode::VelocityChange);
    body.AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    world.Step(10);
    EXPECT_NEAR(body.GetTransform().Position().y, 10, 1e-4f);
    EXPECT_GT(body.GetTransform().Position().x, 0.5f);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 0, 1e-5f);
}

TEST(Rigidbody, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    World world(OneStepPerFrame());
    Physics::SetGravity({0, 0, 0});
    GameObject& pusher = Box("pusher", {-2, 0, 0}, {1, 1, 1});
    Rigidbody& kinematic = pusher.AddComponent<Rigidbody>();
    kinematic.SetIsKinematic(true);
    Rigidbody& ball = Ball("ball", {0, 0, 0});
    for (int i = 0; i < 40; ++i) {
        // The target is computed from the current position, so 40 moves of 0.1 take the pusher
        // from x = -2 to x = 2, provided each move is carried out in full by its step.
        kinematic.MovePosition(pusher.GetTransform().Position() + Vector3(0.1f, 0, 0));
        world.Step();
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 2, 1e-4f);  // not moved by the solver
    // The pusher's front face ends at x = 2.5, so the ball's centre must have been driven ahead of
    // it.
    EXPECT_GT(ball.GetTransform().Position().x, 2.5f);
}

TEST(Rigidbody, ExplosionPushesAwayWeakerWithDistanceAndNotBeyondRadius) {
    World world(OneStepPerFrame());
    Physics::SetGravity({0, 0, 0});
    Rigidbody& near = Ball("near", {2, 0, 0});
    Rigidbody& far = Ball("far", {-6, 0, 0});
    Rigidbody& outside = Ball("outside", {0, 0, 20});
    world.Step();
    // The distances from the blast are 2, 6 and 20 against a radius of 10, and the masses are
    // equal, so differences in velocity come from distance alone.
    for (Rigidbody* b : {&near, &far, &outside}) b->AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    EXPECT_GT(near.Velocity().x, 0);
    EXPECT_LT(far.Velocity().x, 0);
    EXPECT_GT(near.Velocity().x, -far.Velocity().x);
    EXPECT_EQ(outside.Velocity(), Vector3(0));
    // The upward modifier lifts the push.
    Rigidbody& lifted = Ball("lifted", {3, 0, 0});
    world.Step();
    // The ball is level with the blast centre, so without the modifier of 2 the push would be
    // purely horizontal and y would stay 0.
    lifted.AddExplosionForce(100, {0, 0, 0}, 10, 2, ForceMode::Impulse);
    EXPECT_GT(lifted.Velocity().y, 0);
}

TEST(Rigidbody, SleepsWhenAtRestAndWakesOnForce) {
    World world(OneStepPerFrame());
    Ground();
    Rigidbody& box = Box("box", {0, 0.5f, 0}, {1, 1, 1}).AddComponent<Rigidbody>();
    world.Step(200);
    EXPECT_TRUE(box.IsSleeping());
    // The force wakes the body before any step runs. One step at 5 m/s, less a little gravity,
    // then raises it by about 0.096, from 0.5 to nearly 0.6.
    box.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(box.IsSleeping());
    world.Step();
    EXPECT_GT(box.GetTransform().Position().y, 0.55f);
}

// A body asleep at rest is skipped by the step until something wakes it: a body running into it,
// or its object moved.
TEST(Rigidbody, SleepingBodyWakesWhenHitOrMoved) {
    World world(OneStepPerFrame());
    Ground();
    Rigidbody& box = Box("box", {0, 0.5f, 0}, {1, 1, 1}).AddComponent<Rigidbody>();
    world.Step(200);
    ASSERT_TRUE(box.IsSleeping());
    Rigidbody& ball = Ball("ball", {-3, 0.5f, 0}, 0.5f, 5);
    ball.SetVelocity({10, 0, 0});
    // The surfaces start 2 m apart, which the ball covers in about ten steps at 10 m/s; the other
    // ten leave time for the push.
    world.Step(20);
    EXPECT_GT(box.GetTransform().Position().x, 0.2f);
    world.Step(300);
    ASSERT_TRUE(box.IsSleeping());
    const float x = box.GetTransform().Position().x;
    // Placed in mid-air, the sleeping box must notice the move and fall. Ten steps of free fall
    // take it about 0.2 m down, to roughly 2.8.
    box.GetTransform().SetPosition({x, 3, 0});
    world.Step(10);
    EXPECT_FALSE(box.IsSleeping());
    EXPECT_LT(box.GetTransform().Position().y, 2.9f);
}

TEST(Rigidbody, FastSmallProjectileIsStoppedByAThinWall) {
    World world(OneStepPerFrame());
    Physics::SetGravity({0, 0, 0});
    Box("wall", {0, 0, 10}, {4, 4, 0.1f});
    Rigidbody& bullet = Ball("bullet", {0, 0, 0}, 0.05f, 0.02f);
    world.Step();
    bullet.SetVelocity({0, 0, 400});  // 8 m per step, 80 times its size
    // The wall fills z = 9.95 to 10.05, while unhindered steps would end at 8 and then 16. Testing
    // end positions alone would miss the wall, so the path between them must be checked.
    world.Step(5);
    EXPECT_LT(bullet.GetTransform().Position().z, 10.0f);
}

TEST(Rigidbody, CentreOfMassFollowsCollidersUnlessSet) {
    World world(OneStepPerFrame());
    GameObject& g = GameObject::Create("car");
    g.AddComponent<BoxCollider>().SetCenter({0, 1, 0});
    Rigidbody& body = g.AddComponent<Rigidbody>();
    // The object sits unrotated at the origin, so local and world coordinates agree in the checks
    // that follow.
    EXPECT_NEAR(body.CenterOfMass().y, 1, 1e-5f);
    body.SetCenterOfMass({0, -0.5f, 0});
    EXPECT_NEAR(body.WorldCenterOfMass().y, -0.5f, 1e-5f);
    body.SetUseGravity(false);
    world.Step(3);
    // The body frame moved to the new centre, the object did not move.
    EXPECT_NEAR(g.GetTransform().Position().y, 0, 1e-4f);
}

TEST(Rigidbody, ChildCollidersFormOneBodyAndLeaveItWhenDisabled) {
    World world(OneStepPerFrame());
    Ground();
    GameObject& root = GameObject::Create("root");
    root.GetTransform().SetPosition({0, 3, 0});
    Rigidbody& body = root.AddComponent<Rigidbody>();
    GameObject& left = Box("left", {-1, 3, 0}, {1, 1, 1});
    GameObject& right = Box("right", {1, 3, 0}, {1, 1, 1});
    // The body was added to a root without colliders. Parenting the boxes under it is what
    // attaches them, and this is checked before any step.
    left.GetTransform().SetParent(&root.GetTransform());
    right.GetTransform().SetParent(&root.GetTransform());
    EXPECT_EQ(left.GetComponent<BoxCollider>()->AttachedRigidbody(), &body);
    world.Step(150);
    EXPECT_NEAR(left.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(right.GetTransform().Position().y, 0.5f, 0.05f);
    right.GetComponent<BoxCollider>()->SetEnabled(false);
    // Two equal boxes at x = -1 and x = 1 balance at 0. Disabling the right one moves the centre
    // to -1 immediately, in the body's own frame, so the landing pose does not matter.
    EXPECT_NEAR(body.CenterOfMass().x, -1, 1e-5f);
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST(Rigidbody, MaterialsSetFrictionAndBounceAndTakeEffectWhileTouching) {
    World world(OneStepPerFrame());
    GameObject& ground = Ground();
    // Zero combined by Minimum stays zero whatever the ground brings, just as 1 combined by
    // Maximum cannot drop below 1, so the sled's own material decides the friction.
    const PhysicMaterial ice{0, 0, 0, PhysicMaterialCombine::Minimum, PhysicMaterialCombine::Average};
    const PhysicMaterial rubber{1, 1, 0.9f, PhysicMaterialCombine::Maximum, PhysicMaterialCombine::Maximum};
    GameObject& sled = Box("sled", {0, 0.25f, 0}, {2, 0.5f, 2});
    Rigidbody& body = sled.AddComponent<Rigidbody>();
    sled.GetComponent<Collider>()->SetMaterial(ice);
    world.Step(10);
    body.SetVelocity({5, 0, 0});
    world.Step(25);
    EXPECT_GT(body.Velocity().x, 4.5f);  // ice: no friction
    sled.GetComponent<Collider>()->SetMaterial(rubber);
    // At a friction of 1 the sled loses about 9.8 m/s each second, so one second is ample to stop
    // it from 5 m/s.
    world.Step(50);
    EXPECT_LT(std::abs(body.Velocity().x), 0.05f);  // stopped by the new material

    // Dropped at z = 5, the ball is clear of the sled, which slid along X and is 2 wide.
    Rigidbody& ball = Ball("ball", {5, 3, 5});
    ball.GetGameObject().GetComponent<Collider>()->SetMaterial(rubber);
    ground.GetComponent<Collider>()->SetMaterial(rubber);
    float lowest = 10, bounced = 0;
    for (int i = 0; i < 100; ++i) {
        world.Step();
        const float y = ball.GetTransform().Position().y;
        lowest = std::min(lowest, y);
        // Heights count only once the ball has been near the ground, since otherwise the starting
        // height of 3 would pass for a bounce.
        if (lowest < 0.6f) bounced = std::max(bounced, y);
    }
    EXPECT_GT(bounced, 1.5f);
}

TEST(Rigidbody, DeactivatedBodyLeavesTheSimulationAndComesBackAtRest) {
    World world(OneStepPerFrame());
    Rigidbody& ball = Ball("ball", {0, 10, 0});
    world.Step(20);
    ball.GetGameObject().SetActive(false);
    const float y = ball.GetTransform().Position().y;
    world.Step(20);
    // Exact equality is intended: an inactive body's position must not be written at all.
    EXPECT_EQ(ball.GetTransform().Position().y, y);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, {0, -1, 0}));
    ball.GetTransform().SetPosition({0, 5, 0});
    ball.GetGameObject().SetActive(true);
    // The ball was falling at about 3.9 m/s when it was switched off, and that velocity must not
    // return with it. The ray hits again without a step in between.
    EXPECT_EQ(ball.Velocity(), Vector3(0));
    EXPECT_TRUE(Physics::Raycast({0, 20, 0}, {0, -1, 0}));
    world.Step();
    EXPECT_LT(ball.GetTransform().Position().y, 5);
}

// The same scene run twice ends in exactly the same place.
TEST(Rigidbody, SameScriptSameResult) {
    const auto run = [] {
        World world(OneStepPerFrame());
        Ground();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 20; ++i) {
            // Neighbouring columns are 0.6 apart but the balls are 0.8 wide, so they collide and
            // pile up, which makes the outcome sensitive to the order of contacts. Ball 5, for
            // example, starts at (0.6, 4.5, 0.6).
            bodies.push_back(&Ball("b" + std::to_string(i),
                                   {static_cast<float>(i % 4) * 0.6f, 1.0f + static_cast<float>(i) * 0.7f,
                                    static_cast<float>(i % 3) * 0.3f},
                                   0.4f));
        }
        world.Step(120);
        std::vector<Vector3> out;
        // Positions are copied out because the World, and the bodies with it, ends when the lambda
        // returns.
        for (Rigidbody* b : bodies) out.push_back(b->GetTransform().Position());
        return out;
    };
    // There is no tolerance: both runs must agree in each coordinate.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace physics_test
