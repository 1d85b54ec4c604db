/*
 * Drives a character controller with small moves and checks where it ends up and which collision
 * flags it carries. Walker builds the same capsule for each test at a given foot position. The
 * first two tests call Move without stepping the world, while the last pairs SimpleMove with a
 * world step so that speed and gravity play out over time.
 */
#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

CharacterController& Walker(Vector3 feet) {
    GameObject& g = GameObject::Create("walker");
    g.GetTransform().SetPosition(feet);
    CharacterController& c = g.AddComponent<CharacterController>();
    c.SetRadius(0.4f);
    c.SetHeight(1.8f);
    // Half the height of 1.8, so the capsule's bottom sits at the transform and Position() reads
    // as the feet.
    c.SetCenter({0, 0.9f, 0});
    return c;
}

TEST(CharacterController, FallsToTheGroundAndIsGrounded) {
    World world(OneStepPerFrame());
    Ground();
    CharacterController& c = Walker({0, 2, 0});
    // The moves add up to 10 m down for a 2 m drop, so most of them press against the ground.
    for (int i = 0; i < 100; ++i) c.Move({0, -0.1f, 0});
    EXPECT_TRUE(c.IsGrounded());
    EXPECT_NE(c.Flags() & CollidedBelow, 0u);
    EXPECT_NEAR(c.GetTransform().Position().y, 0.0f, c.SkinWidth() + 0.02f);
}

TEST(CharacterController, WallsBlockAndSlideStepsAreClimbedSteepSlopesAreNot) {
    World world(OneStepPerFrame());
    Ground();
    Box("wall", {0, 1, 3}, {10, 2, 0.5f});
    Box("step", {5, 0.1f, 0}, {1, 0.2f, 10});
    Box("ledge", {-5, 0.6f, 0}, {1, 1.2f, 10});
    CharacterController& c = Walker({0, 0.05f, 0});
    c.Move({0, -0.1f, 0});
    ASSERT_TRUE(c.IsGrounded());
    // Walking diagonally into the wall slides along it.
    for (int i = 0; i < 60; ++i) c.Move({0.02f, -0.05f, 0.1f});
    const Vector3 p = c.GetTransform().Position();
    // Wall centre less half its thickness and the walker's radius: 3 - 0.25 - 0.4 = 2.35, plus
    // 0.01 of tolerance.
    EXPECT_LT(p.z, 3 - 0.25f - 0.4f + 0.01f);
    EXPECT_GT(p.x, 1.0f);
    EXPECT_NE(c.Flags() & CollidedSides, 0u);
    // A 0.2 m step is within the step offset.
    for (int i = 0; i < 38; ++i) c.Move({0.1f, -0.05f, 0});
    // About 1.2 m from the slide plus 38 moves of 0.1 m gives 5.0, the middle of the step.
    EXPECT_NEAR(c.GetTransform().Position().x, 5.0f, 0.2f);
    EXPECT_NEAR(c.GetTransform().Position().y, 0.2f + c.SkinWidth(), 0.03f);
    EXPECT_TRUE(c.IsGrounded());
    // A 1.2 m ledge is not.
    for (int i = 0; i < 120; ++i) c.Move({-0.1f, -0.05f, 0});
    // Unblocked, 120 moves would reach x = -7. The ledge's near face is at -4.5, so a radius of
    // 0.4 stops the walker near -4.1.
    EXPECT_LT(c.GetTransform().Position().x, -4.0f + 0.5f + 0.4f);
    EXPECT_GT(c.GetTransform().Position().x, -5.0f);
    EXPECT_LT(c.GetTransform().Position().y, 0.2f);
}

TEST(CharacterController, SimpleMoveWalksUnderGravityAndBodiesBumpIntoIt) {
    World world(OneStepPerFrame());
    Ground();
    CharacterController& c = Walker({0, 1, 0});
    for (int i = 0; i < 60; ++i) {
        c.SimpleMove({2, 0, 0});
        world.Step();
    }
    EXPECT_TRUE(c.IsGrounded());
    EXPECT_NEAR(c.GetTransform().Position().x, 2.4f, 0.3f);
    EXPECT_NEAR(c.Velocity().x, 2, 0.1f);
    Rigidbody& ball = Ball("ball", {c.GetTransform().Position().x, 4, 0}, 0.3f);
    world.Step(60);
    EXPECT_GT(ball.GetTransform().Position().y, 1.8f);  // resting on the controller's head
}

}  // namespace
}  // namespace physics_test
