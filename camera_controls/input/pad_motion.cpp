/*
 * Computes a pad's movement from the current touch and a reference point that the caller owns and
 * that some styles overwrite.
 */
#include "camera_controls/input/pad_motion.h"

#include <glm/geometric.hpp>

namespace game::camera_controls {

engine::Vector3 PadMotion::Unit(engine::Vector3 v) {
    const float length = glm::length(v);
    // The threshold avoids dividing by a zero or tiny length; (3, 4, 0) gives (0.6, 0.8, 0).
    return length > 0.00001f ? v / length : engine::Vector3{0, 0, 0};
}

engine::Vector3 PadMotion::Delta(ControlStyle style, engine::Vector3 input, engine::Vector3& onDownPosition,
                                 engine::Vector3 previousTouchPos, float maxScreenSide) {
    switch (style) {
        case ControlStyle::Swipe:
            onDownPosition = previousTouchPos;
            return Unit(input - onDownPosition);
        case ControlStyle::Look:
            onDownPosition = previousTouchPos;
            // Keeps the distance as a share of the screen side: 50 on a side of 2000 gives 0.025.
            // A side of zero or less gives no motion.
            return maxScreenSide > 0 ? (input - onDownPosition) / maxScreenSide : engine::Vector3{0, 0, 0};
        case ControlStyle::Absolute:
        case ControlStyle::Relative:
            break;
    }
    // Absolute and Relative leave the caller's reference alone and report direction only.
    return Unit(input - onDownPosition);
}

}  // namespace game::camera_controls
