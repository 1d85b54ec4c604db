/*
 * Builds a four-wheeled car from a box body with wheel colliders on child objects, then runs it
 * through simulated seconds of resting, driving, steering, braking, sleeping and hanging in the
 * air. Car::Drive is the control input, and the checks read back ground contact, wheel speed and
 * body motion. Phases within a test follow on from each other, so a later check depends on the
 * state left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

struct Car {
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;  // front left, front right, rear left, rear right

    // Signed speed along the car's nose: negative in reverse, and blind to sideways sliding.
    float Speed() const { return glm::dot(body->Velocity(), body->GetTransform().Forward()); }
    // The rear wheels drive, the front wheels steer and all four brake. Each call overwrites the
    // three inputs on each wheel, so passing 0 releases what an earlier call set.
    void Drive(float motor, float brake, float steer) {
        for (size_t i = 0; i < wheels.size(); ++i) {
            wheels[i]->SetMotorTorque(i >= 2 ? motor : 0);
            wheels[i]->SetBrakeTorque(brake);
            wheels[i]->SetSteerAngle(i < 2 ? steer : 0);
        }
    }
};

Car MakeCar() {
    Car car;
    GameObject& root = Box("car", {0, 1, 0}, {1.8f, 0.8f, 4});
    car.body = &root.AddComponent<Rigidbody>();
    car.body->SetMass(1200);
    // The order must match the index tests in Drive: the two front places, at z = 1.4, come first.
    const Vector3 places[] = {{-0.8f, -0.3f, 1.4f}, {0.8f, -0.3f, 1.4f}, {-0.8f, -0.3f, -1.4f}, {0.8f, -0.3f, -1.4f}};
    for (const Vector3& p : places) {
        GameObject& w = GameObject::Create("wheel");
        w.GetTransform().SetParent(&root.GetTransform());
        w.GetTransform().SetLocalPosition(p);
        WheelCollider& wheel = w.AddComponent<WheelCollider>();
        wheel.SetRadius(0.35f);
        car.wheels.push_back(&wheel);
    }
    return car;
}

TEST(WheelCollider, CarRestsOnItsSuspensionThenAcceleratesSteersAndBrakes) {
    World world(OneStepPerFrame());
    Ground();
    Car car = MakeCar();
    world.RunFor(2);
    for (WheelCollider* w : car.wheels) {
        EXPECT_TRUE(w->IsGrounded());
        WheelHit hit;
        ASSERT_TRUE(w->GetGroundHit(hit));
        EXPECT_NEAR(hit.point.y, 0, 1e-3f);
        // A quarter of the weight is 1200 * 9.81 / 4 = 2943 N, and the tolerance is about a tenth
        // of that. The sprung mass is likewise 1200 / 4 = 300 kg.
        EXPECT_NEAR(hit.force, 1200 * 9.81f / 4, 300);
        EXPECT_NEAR(w->SprungMass(), 300, 1);
        Vector3 position;
        Quaternion rotation;
        w->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.35f, 0.03f);  // the wheel stands on the ground
    }
    EXPECT_LT(glm::length(car.body->Velocity()), 0.05f);
    const float restHeight = car.body->GetTransform().Position().y;
    EXPECT_GT(restHeight, 0.7f);

    car.Drive(800, 0, 0);
    world.RunFor(3);
    EXPECT_GT(car.Speed(), 4);
    EXPECT_NEAR(car.body->GetTransform().Position().x, 0, 0.05f);  // straight ahead
    // At a radius of 0.35, 60 rpm rolls about 2.2 m/s, well under what a car doing 4 m/s needs.
    EXPECT_GT(car.wheels[2]->Rpm(), 60);

    car.Drive(400, 0, 25);
    world.RunFor(2);
    const Vector3 heading = car.body->GetTransform().Forward();
    EXPECT_GT(heading.x, 0.2f);  // turned right
    // The height staying near its rest value shows that the turn neither tipped nor launched the
    // car.
    EXPECT_NEAR(car.body->GetTransform().Position().y, restHeight, 0.15f);

    car.Drive(0, 4000, 0);
    world.RunFor(3);
    EXPECT_LT(std::abs(car.Speed()), 0.2f);
}

// A parked car with its brakes on falls asleep and keeps its wheels' contact; a push wakes it and
// it settles on its suspension again, and the motor alone wakes it to drive off.
TEST(WheelCollider, ABrakedCarAtRestSleepsOnItsWheelsUntilPushedOrDriven) {
    World world(OneStepPerFrame());
    Ground();
    Car car = MakeCar();
    car.Drive(0, 1000, 0);
    world.RunFor(6);
    ASSERT_TRUE(car.body->IsSleeping());
    const float restHeight = car.body->GetTransform().Position().y;
    for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->IsGrounded());

    // 6000 / 1200 gives the car 5 m/s forward against its brakes, which are still on.
    car.body->AddForce({0, 0, 6000}, ForceMode::Impulse);
    world.RunFor(4);
    for (WheelCollider* w : car.wheels) EXPECT_TRUE(w->IsGrounded());
    EXPECT_NEAR(car.body->GetTransform().Position().y, restHeight, 0.05f);
    EXPECT_GT(car.body->GetTransform().Position().z, 0.1f);

    world.RunFor(4);
    ASSERT_TRUE(car.body->IsSleeping());
    // Nothing else touches the sleeping body here, so setting the wheel inputs has to wake it.
    car.Drive(800, 0, 0);
    world.RunFor(2);
    EXPECT_GT(car.Speed(), 2);
}

TEST(WheelCollider, WheelInTheAirSpinsUnderTheMotorAndReportsNoGround) {
    World world(OneStepPerFrame());
    Car car = MakeCar();
    // There is no ground in this scene. The kinematic body hangs in place for the first check, and
    // switching gravity off does the same job afterwards.
    car.body->SetIsKinematic(true);
    world.Step(5);
    WheelHit hit;
    EXPECT_FALSE(car.wheels[0]->GetGroundHit(hit));
    car.body->SetIsKinematic(false);
    car.body->SetUseGravity(false);
    car.Drive(50, 0, 0);
    world.Step(10);
    EXPECT_FALSE(car.wheels[2]->IsGrounded());
    EXPECT_GT(car.wheels[2]->Rpm(), 0);
    // Front wheels get no motor torque and touch nothing, so their speed stays exactly 0.
    EXPECT_EQ(car.wheels[0]->Rpm(), 0);
}

}  // namespace
}  // namespace physics_test
