#pragma once

#include "camera_controls/input/axis_option.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// The pad delta shared by the look pad and the aim pad: the finger's motion by style. Swipe
// and Look first move the reference to the previous position.
struct PadMotion {
    // The delta of input against the reference, updating the reference as the style says.
    static engine::Vector3 Delta(ControlStyle style, engine::Vector3 input, engine::Vector3& onDownPosition,
                                 engine::Vector3 previousTouchPos, float maxScreenSide);
    // The unit vector, or zero for a difference too small to have a direction.
    static engine::Vector3 Unit(engine::Vector3 v);
};

}  // namespace game::camera_controls
