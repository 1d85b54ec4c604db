#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/input/virtual_axis.h"

namespace game::camera_controls {

// Which directions a stick or pad writes.
enum class AxisOption : int32_t { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

// How a pad turns finger motion into axis values.
enum class ControlStyle : int32_t { Absolute = 0, Relative = 1, Swipe = 2, Look = 3 };

// Registers the named axes a stick or pad uses (sticks, pads and the look pad share this).
inline void CreateStickAxes(AxisOption axes, const std::string& horizontalName, const std::string& verticalName,
                            bool& useX, bool& useY, std::unique_ptr<engine::VirtualAxis>& horizontal,
                            std::unique_ptr<engine::VirtualAxis>& vertical) {
    useX = axes == AxisOption::Both || axes == AxisOption::OnlyHorizontal;
    useY = axes == AxisOption::Both || axes == AxisOption::OnlyVertical;
    if (useX) horizontal = std::make_unique<engine::VirtualAxis>(horizontalName);
    if (useY) vertical = std::make_unique<engine::VirtualAxis>(verticalName);
}

// Writes a stick's value to the axes it uses.
inline void UpdateStickAxes(float x, float y, bool useX, bool useY, engine::VirtualAxis* horizontal,
                            engine::VirtualAxis* vertical) {
    if (useX && horizontal != nullptr) horizontal->Update(x);
    if (useY && vertical != nullptr) vertical->Update(y);
}

}  // namespace game::camera_controls
