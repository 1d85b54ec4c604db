#pragma once

#include "camera_controls/input/input_type.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// One input slot. Valid says it was written since the last clearing; readers fall back to
// their own default otherwise. Writes are taken only while Enabled.
struct Input {
    bool Valid = false;
    InputType Type = InputType::Pan;
    bool boolValue = false;
    float floatValue = 0;
    engine::Vector2 vectorValue{0, 0};
    bool Enabled = false;
};

}  // namespace game::camera_controls
