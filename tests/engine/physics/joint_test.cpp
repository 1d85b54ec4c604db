/*
 * Tests hinges, fixed joints and ragdolls by letting bodies move and measuring angles, distances
 * and speeds. Door supplies the hinged board for both hinge tests. Figure builds a tree of bare
 * transforms and FigureTemplate describes bodies for it by path, so the names in one must match
 * the paths in the other. RagdollBuilder::Build joins the two and returns bodies in template
 * order, which the ragdoll test relies on when it indexes them.
 */
#include <gtest/gtest.h>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll_builder.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

// A door: a 1 x 2 board hinged to the world along its left edge.
HingeJoint& Door(Rigidbody*& body) {
    GameObject& door = Box("door", {0.5f, 1, 0}, {1, 2, 0.1f});
    // The body is handed back through the reference so that a caller can spin it while holding the
    // returned hinge.
    body = &door.AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    HingeJoint& hinge = door.AddComponent<HingeJoint>();
    // The anchor is local to the door. The centre is at x = 0.5 and the board is 1 wide, so the
    // hinge line falls on x = 0 in the world.
    hinge.SetAnchor({-0.5f, 0, 0});
    hinge.SetAxis({0, 1, 0});
    return hinge;
}

TEST(Joints, HingeTurnsFreelyOrWithinItsLimitsAndTheLimitsSwitch) {
    World world(OneStepPerFrame());
    Rigidbody* body = nullptr;
    HingeJoint& hinge = Door(body);
    world.Step();
    // Spun about its centre, the hinge keeps about a quarter of the spin (the rest would move the edge).
    body->SetAngularVelocity({0, 7, 0});
    // A quarter of 7 rad/s is 1.75, and over 0.5 s that turns the door about 0.875 rad, or 50
    // degrees.
    world.Step(25);
    // Turning about its hinge: the free edge moved, the hinged edge stayed.
    EXPECT_GT(std::abs(hinge.Angle()), 45);
    EXPECT_NEAR(body->GetTransform().TransformPoint({-0.5f, 0, 0}).x, 0, 0.02f);
    EXPECT_NEAR(body->GetTransform().Position().y, 1, 0.02f);

    hinge.SetLimits({-20, 20, 0});
    // The door is already beyond 45 degrees when the limits come on, so they must bring it back as
    // well as hold it. The check allows 5 degrees past the limit of 20.
    hinge.SetUseLimits(true);
    body->SetAngularVelocity({0, 3, 0});
    world.Step(60);
    EXPECT_LE(std::abs(hinge.Angle()), 25) << hinge.Angle();
    hinge.SetUseLimits(false);
    // The door does not restart from zero, so the free turn is measured from this angle.
    const float before = hinge.Angle();
    body->SetAngularVelocity({0, 7, 0});
    world.Step(20);
    EXPECT_GT(std::abs(hinge.Angle() - before), 40);
    EXPECT_GT(std::abs(hinge.Angle()), 25);
}

TEST(Joints, HingeMotorDrivesAndFixedJointHoldsTwoBodiesTogether) {
    World world(OneStepPerFrame());
    Rigidbody* body = nullptr;
    HingeJoint& hinge = Door(body);
    hinge.SetMotor({90, 1000, false});
    hinge.SetUseMotor(true);
    world.Step(30);
    // The motor's target is in degrees per second while AngularVelocity is in radians, hence the
    // conversion. The sign is dropped because only the speed matters here.
    EXPECT_NEAR(glm::degrees(std::abs(body->AngularVelocity().y)), 90, 5);

    // The ground is added after the motor was measured: the door's lower edge is at y = 0, level
    // with the ground's top, where the two could rub.
    Ground();
    Rigidbody& a = Ball("a", {0, 3, 5});
    Rigidbody& b = Ball("b", {1.2f, 3, 5});
    a.GetGameObject().AddComponent<FixedJoint>().SetConnectedBody(&b);
    world.Step(150);
    EXPECT_NEAR(glm::distance(a.GetTransform().Position(), b.GetTransform().Position()), 1.2f, 0.03f);
    EXPECT_NEAR(a.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST(Joints, JointBreaksPastItsForceAndIsDestroyed) {
    World world(OneStepPerFrame());
    GameObject& lamp = Box("lamp", {0, 5, 0}, {0.3f, 0.3f, 0.3f});
    Rigidbody& body = lamp.AddComponent<Rigidbody>();
    // Ten kilograms weigh about 98 N, nearly twice the break force set below, so hanging still is
    // enough to break the joint.
    body.SetMass(10);
    FixedJoint& joint = lamp.AddComponent<FixedJoint>();
    joint.SetBreakForce(50);  // less than its weight
    // The plain joint reference is dead once the joint breaks; the Ref can still be asked whether
    // it exists.
    Ref<FixedJoint> ref(joint);
    world.Step(10);
    EXPECT_FALSE(ref);
    EXPECT_LT(lamp.GetTransform().Position().y, 5);
}

// A small figure: hips with a spine and head above and two legs below.
GameObject& Figure(Vector3 at) {
    GameObject& root = GameObject::Create("figure");
    root.GetTransform().SetPosition(at);
    const auto bone = [](const char* name, Transform& parent, Vector3 local) -> Transform& {
        GameObject& g = GameObject::Create(name);
        // Parented first, then placed by its local offset. For a figure at y = 2 the head ends up
        // at 2 + 0 + 0.3 + 0.5 = 2.8.
        g.GetTransform().SetParent(&parent, false);
        g.GetTransform().SetLocalPosition(local);
        return g.GetTransform();
    };
    Transform& hips = bone("hips", root.GetTransform(), {0, 0, 0});
    Transform& spine = bone("spine", hips, {0, 0.3f, 0});
    bone("head", spine, {0, 0.5f, 0});
    bone("legL", hips, {-0.15f, -0.1f, 0});
    bone("legR", hips, {0.15f, -0.1f, 0});
    return root;
}

RagdollTemplate FigureTemplate() {
    RagdollTemplate t;
    t.totalMass = 60;
    RagdollBone hips{.path = "hips", .shape = RagdollBone::Shape::Box, .size = {0.4f, 0.25f, 0.25f}, .massShare = 3};
    RagdollBone spine{
        .path = "hips/spine", .parent = 0, .center = {0, 0.2f, 0}, .radius = 0.15f, .height = 0.45f, .massShare = 3};
    RagdollBone head{.path = "hips/spine/head",
                     .parent = 1,
                     .shape = RagdollBone::Shape::Sphere,
                     .center = {0, 0.12f, 0},
                     .radius = 0.12f};
    RagdollBone legL{
        .path = "hips/legL", .parent = 0, .center = {0, -0.4f, 0}, .radius = 0.08f, .height = 0.8f, .massShare = 2};
    // The copy keeps the parent, shape and mass share, so the path is all that differs between the
    // legs.
    RagdollBone legR = legL;
    legR.path = "hips/legR";
    RagdollBone missing{.path = "hips/tail", .parent = 0};
    // Parent numbers are indices into this list: 0 is the hips and 1 the spine. Reordering it
    // would attach bones to the wrong parents and shift the indices used in the ragdoll test.
    t.bones = {hips, spine, head, legL, legR, missing};
    return t;
}

TEST(Ragdoll, BuiltFromATemplateFallsAndSettlesHeldTogether) {
    World world(OneStepPerFrame());
    Ground();
    GameObject& figure = Figure({0, 2, 0});
    const std::vector<Rigidbody*> bodies = RagdollBuilder::Build(figure, FigureTemplate());
    // The bone without a transform still takes a slot, as null, which keeps body indices equal to
    // template indices.
    ASSERT_EQ(bodies.size(), 6u);
    EXPECT_EQ(bodies[5], nullptr);  // no bone at that path
    float mass = 0;
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_NE(bodies[i], nullptr);
        mass += bodies[i]->Mass();
    }
    EXPECT_NEAR(mass, 60, 1e-3f);  // shared among the bones that exist

    RagdollBuilder::SetKinematic(bodies, true);
    world.Step(20);
    // The hips start at y = 2, and 20 steps of gravity must not move them while they are
    // kinematic.
    EXPECT_NEAR(bodies[0]->GetTransform().Position().y, 2, 1e-4f);  // held up by its animation
    RagdollBuilder::SetKinematic(bodies, false);
    world.RunFor(6);
    const Vector3 hips = bodies[0]->GetTransform().Position();
    EXPECT_LT(hips.y, 0.6f);
    EXPECT_GT(hips.y, 0.0f);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_LT(glm::length(bodies[i]->Velocity()), 0.2f) << i;
        EXPECT_GT(bodies[i]->GetTransform().Position().y, -0.05f) << i;  // none sank through the ground
    }
    // The joints held: the head stays near the spine, the legs near the hips.
    EXPECT_LT(glm::distance(bodies[2]->GetTransform().Position(), bodies[1]->GetTransform().Position()), 0.6f);
    // The legs start about 0.18 m from the hips, so the bound leaves room for some give but not
    // for a leg that came loose.
    EXPECT_LT(glm::distance(bodies[3]->GetTransform().Position(), hips), 0.35f);
}

}  // namespace
}  // namespace physics_test
