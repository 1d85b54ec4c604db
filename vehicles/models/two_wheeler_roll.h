#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/transform.h"
#include "engine/physics/physics_types.h"

namespace game::vehicles {

// The body's constraints can only hold world axes: a two-wheeler's roll is held on the world
// axis nearest to its forward axis.
inline uint32_t RollConstraint(const engine::Transform& body) {
    const engine::Vector3 forward = body.Forward();
    return std::abs(forward.x) > std::abs(forward.z) ? engine::RigidbodyConstraints::FreezeRotationX
                                                     : engine::RigidbodyConstraints::FreezeRotationZ;
}

// The constraints with every rotation free but the roll.
inline uint32_t WithOnlyRollFrozen(uint32_t constraints, const engine::Transform& body) {
    return (constraints & ~static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotation)) | RollConstraint(body);
}

}  // namespace game::vehicles
