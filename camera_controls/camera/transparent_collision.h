#pragma once

#include "engine/core/component.h"

namespace game::camera_controls {

// Marks a collider as see-through: not an obstacle for the camera, faded while in the way.
class TransparentCollision : public engine::Component {
public:
    using Component::Component;
};

}  // namespace game::camera_controls
