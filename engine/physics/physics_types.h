#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// How AddForce and friends treat their vector: a force or acceleration over one physics step,
// or an instant impulse or velocity change.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Whether a query sees trigger colliders; UseGlobal follows Physics::QueriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// Axes a body may not move or turn along (world axes).
enum RigidbodyConstraints : uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// The first thing a ray or a cast met.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

struct ContactPoint {
    Vector3 point{0, 0, 0};
    // Points from the other collider towards the one receiving the report.
    Vector3 normal{0, 0, 0};
    float separation = 0;
};

// A contact as seen by one of the two sides: everything names the other side.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    std::vector<ContactPoint> contacts;
    // The impulse the solver applied to the receiving side this step.
    Vector3 impulse{0, 0, 0};
    // The other side's velocity minus the receiver's, before the step: closing bodies give
    // relativeVelocity · contacts[0].normal > 0.
    Vector3 relativeVelocity{0, 0, 0};
};

// Which sides of a character controller touched something during its last Move.
enum CollisionFlags : uint32_t {
    CollidedNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

}  // namespace engine
