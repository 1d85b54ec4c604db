#pragma once

#include "engine/core/behaviour.h"

namespace game::camera_controls {

// A development aid: F8 opens the car panel and F9 the on-foot panel, in development builds
// only. Its two operations are named the other way round from what they open (kept).
class SwitchControl : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Opens the car panel.
    void ChangeToRoboto();
    // Opens the on-foot panel.
    void ChangeToCar();

protected:
    void Update() override;
};

}  // namespace game::camera_controls
