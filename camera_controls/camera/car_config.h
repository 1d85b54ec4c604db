#pragma once

#include "camera_controls/camera/config.h"

namespace game::camera_controls {

// The preset of the vehicle camera: one mode per vehicle kind, all alike in code.
class CarConfig : public Config {
public:
    using Config::Config;

    const char* ClassName() const override { return "CarConfig"; }
    void LoadDefault() override;
};

}  // namespace game::camera_controls
