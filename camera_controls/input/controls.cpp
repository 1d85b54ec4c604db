#include "camera_controls/input/controls.h"

#include "engine/input/virtual_input.h"

namespace game::camera_controls {

float Controls::GetAxis(std::string_view name) {
    return engine::VirtualInput::Current().GetAxis(name);
}
bool Controls::GetButton(std::string_view name) {
    return engine::VirtualInput::Current().GetButton(name);
}
bool Controls::GetButtonDown(std::string_view name) {
    return engine::VirtualInput::Current().GetButtonDown(name);
}
bool Controls::GetButtonUp(std::string_view name) {
    return engine::VirtualInput::Current().GetButtonUp(name);
}

}  // namespace game::camera_controls
