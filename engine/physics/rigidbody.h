#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/physics/physics_types.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// A simulated body. Its object's pose is written back after every physics step; moving the
// object's transform teleports the body (kinematic bodies are driven that way).
class Rigidbody final : public Component {
public:
    explicit Rigidbody(GameObject& owner);
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    // Radians per second.
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity_ = value < 0 ? 0 : value; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    uint32_t Constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);
    bool DetectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);
    // Kept for callers: every body of one convex collider (projectiles) is swept when it moves
    // more than half its size in a step, whatever the mode.
    CollisionDetectionMode GetCollisionDetectionMode() const { return detectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { detectionMode_ = mode; }
    // Kept for callers; a headless world has nothing to interpolate for.
    RigidbodyInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }

    // Centre of mass in the object's local space (worked out from the colliders unless set).
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(const Vector3& center);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const;
    // Diagonal inertia in the frame given by the tensor rotation (worked out unless set).
    Vector3 InertiaTensor() const;
    void SetInertiaTensor(const Vector3& tensor);
    Quaternion InertiaTensorRotation() const { return inertiaRotation_; }
    void SetInertiaTensorRotation(const Quaternion& rotation);
    void ResetInertiaTensor();

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second, world axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // The velocity of the body at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The body's pose; setting it teleports the body and its object.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves to the pose during the next step (kinematic bodies push what they meet).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Force in the body's own axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from a point, weaker towards radius (no limit when radius is 0); the push
    // seems to come from upwardsModifier below the point, which lifts bodies.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Joint;
    friend class WheelCollider;
    friend class ContactReporter;

    // Bullet's body frame (centre of mass, inertia axes) in the object's local space.
    void Principal(Vector3& position, Quaternion& rotation) const;
    void ApplyVelocityChange(const Vector3& delta);
    void ApplyAngularVelocityChange(const Vector3& delta);
    bool Simulated() const;

    PhysicsWorld* physics_ = nullptr;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    uint32_t constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    bool customCenter_ = false;
    Vector3 centerOfMass_{0, 0, 0};
    bool customInertia_ = false;
    Vector3 inertia_{1, 1, 1};
    Quaternion inertiaRotation_{1, 0, 0, 0};

    // Simulation state kept by PhysicsWorld.
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_;  // every collider moving with it, in registration order
    std::vector<Collider*> children_;   // compound child i is children_[i]
    std::vector<Vector3> childScales_;
    bool dirty_ = true;
    bool inWorld_ = false;
    int depth_ = 0;
    Vector3 autoCenter_{0, 0, 0};
    Vector3 autoInertia_{1, 1, 1};
    Vector3 seenPosition_{0, 0, 0};
    Quaternion seenRotation_{1, 0, 0, 0};
    Vector3 preStepVelocity_{0, 0, 0};
    bool pendingMove_ = false;  // moved by MovePosition / MoveRotation since the last step
    // The drags and step Bullet's damping was last worked out for (it takes two powers).
    float dampedDrag_ = -1;
    float dampedAngularDrag_ = -1;
    float dampedStep_ = 0;
    int groundedWheels_ = 0;  // this step's, counted by the physics world
};

}  // namespace engine
