#pragma once

#include <cstdint>

namespace game::camera_controls {

// Which directions a stick or pad writes.
enum class AxisOption : int32_t { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

// How a pad turns finger motion into axis values.
enum class ControlStyle : int32_t { Absolute = 0, Relative = 1, Swipe = 2, Look = 3 };

}  // namespace game::camera_controls
