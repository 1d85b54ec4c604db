#pragma once

#include "camera_controls/input/input_manager.h"
#include "engine/core/behaviour.h"

namespace game::camera_controls {

// Fills the input slots each frame as the camera manager does before its camera mode runs.
class SlotDriver : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

protected:
    void Update() override { InputManager::Instance().GameUpdate(); }
};

}  // namespace game::camera_controls
