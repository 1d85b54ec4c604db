#include "camera_controls/input/button_handler.h"

#include <algorithm>

#include "engine/input/virtual_input.h"

namespace game::camera_controls {

void ButtonHandler::SetDownState(const std::string& name) {
    engine::VirtualInput::Current().SetButtonDown(name);
    if (std::find(held_.begin(), held_.end(), name) == held_.end()) held_.push_back(name);
}

void ButtonHandler::SetUpState(const std::string& name) {
    engine::VirtualInput::Current().SetButtonUp(name);
    held_.erase(std::remove(held_.begin(), held_.end(), name), held_.end());
}

void ButtonHandler::OnDisable() {
    // Every held name, not only the last: the fire control holds "Aim" and "Fire" together.
    std::vector<std::string> names;
    names.swap(held_);
    for (const std::string& name : names) engine::VirtualInput::Current().SetButtonUp(name);
}

}  // namespace game::camera_controls
