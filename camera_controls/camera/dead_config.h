#pragma once

#include "camera_controls/camera/config.h"

namespace game::camera_controls {

// The preset of the camera circling a dead hero or a ragdoll.
class DeadConfig : public Config {
public:
    using Config::Config;

    const char* ClassName() const override { return "DeadConfig"; }
    void LoadDefault() override;
};

}  // namespace game::camera_controls
