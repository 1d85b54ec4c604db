#pragma once

#include <cstdint>

namespace game::camera_controls {

// The camera effect kinds that can be made by value (the fall effect is made by its class).
struct CameraEffects {
    enum class Type : int32_t {
        Explosion = 0,
        Stomp = 1,
        Earthquake = 2,
        Yes = 3,
        No = 4,
        FireKick = 5,
        SprintShake = 6,
        Skill = 7,
    };
};

}  // namespace game::camera_controls
