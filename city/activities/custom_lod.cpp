/*
 * Works out the culling sphere from the object's transform on each call.
 */
#include "city/activities/custom_lod.h"

#include "engine/core/transform.h"

namespace game::city {

engine::Vector3 CustomLod::Position() const {
    return GetTransform().Position() + cullingOffset;
}

float CustomLod::Radius() const {
    // With cullingRadius 2 and local scale (3, 1, 1) the result is 6.
    return cullingRadius * GetTransform().LocalScale().x;
}

}  // namespace game::city
