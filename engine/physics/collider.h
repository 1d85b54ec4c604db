#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_types.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// The base of every collider. A collider on an object with a Rigidbody in itself or a parent
// moves with that body (its solid colliders form the body's compound shape); otherwise it is
// static. It follows its object's activation and its own enabled flag.
class Collider : public Component {
public:
    explicit Collider(GameObject& owner);
    ~Collider() override;

    // Triggers report overlaps instead of colliding.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicMaterial& Material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    // The body this collider moves with, or null when it is static.
    Rigidbody* AttachedRigidbody() const;
    // The world-space box around the collider (empty when it is not in the simulation).
    Bounds GetBounds() const;
    // The point of the collider nearest to a world point; the point itself when inside.
    virtual Vector3 ClosestPoint(const Vector3& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Builds the shape in the collider's frame (rotation of its transform, origin at the shape
    // centre), with the transform's lossy scale applied; null for colliders without a shape.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // The shape centre in the object's local space.
    virtual Vector3 ShapeCenter() const { return {0, 0, 0}; }
    // Shape values changed: rebuilt before the next step or query.
    void MarkShapeDirty();

    // The shape's world pose: the object's pose with the scaled centre.
    Vector3 ShapeWorldPosition() const;
    Quaternion ShapeWorldRotation() const;

private:
    friend class PhysicsWorld;
    friend class PhysicsQuery;
    friend struct QueryFilter;
    friend class ContactReporter;
    friend class CharacterController;

    PhysicsWorld* physics_ = nullptr;  // set while registered
    bool isTrigger_ = false;
    bool controller_ = false;  // a character controller: moved by hand, never by the solver
    PhysicMaterial material_;

    // Simulation state kept by PhysicsWorld.
    Rigidbody* body_ = nullptr;
    uint64_t order_ = 0;  // when it joined the physics world
    int childIndex_ = -1;
    bool dirty_ = true;       // re-place in Bullet before the next step or query
    bool shapeDirty_ = true;  // and build the shape anew
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // static, trigger and controller colliders
    bool inWorld_ = false;
    Vector3 seenPosition_{0, 0, 0};
    Quaternion seenRotation_{1, 0, 0, 0};
    Vector3 seenScale_{1, 1, 1};
    const Transform* seenParent_ = nullptr;
    int seenLayer_ = 0;
};

}  // namespace engine
