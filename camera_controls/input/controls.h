#pragma once

#include <string_view>

namespace game::camera_controls {

// Reads named virtual axes and buttons of the current World's registry. A name not yet
// registered reads as 0 or not held (and becomes registered).
class Controls {
public:
    // The named axis's value.
    static float GetAxis(std::string_view name);
    // Whether the named button is held.
    static bool GetButton(std::string_view name);
    // Whether the named button went down during the current frame.
    static bool GetButtonDown(std::string_view name);
    // Whether the named button went up during the current frame.
    static bool GetButtonUp(std::string_view name);
};

}  // namespace game::camera_controls
