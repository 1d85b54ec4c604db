/*
 * Ties the axis's life to the enabled state; a value set while disabled is dropped, not kept for
 * the next enable.
 */
#include "camera_controls/input/control_button_manager.h"

namespace game::camera_controls {

void ControlButtonManager::OnEnable() {
    virtualAxis_ = std::make_unique<engine::VirtualAxis>(AxisName);
}

void ControlButtonManager::OnDisable() {
    if (virtualAxis_) virtualAxis_->Remove();
    virtualAxis_.reset();
}

void ControlButtonManager::SetAxis(float value) {
    if (virtualAxis_) virtualAxis_->Update(value);
}

}  // namespace game::camera_controls
