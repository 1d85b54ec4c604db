#pragma once

#include "camera_controls/camera/config.h"

namespace game::camera_controls {

// The preset of the flight camera: flying and gliding.
class FlyConfig : public Config {
public:
    using Config::Config;

    const char* ClassName() const override { return "FlyConfig"; }
    void LoadDefault() override;
};

}  // namespace game::camera_controls
