#pragma once

#include "camera_controls/camera/config.h"

namespace game::camera_controls {

// The preset of the camera that stays put and turns toward a point.
class LookAtConfig : public Config {
public:
    using Config::Config;

    const char* ClassName() const override { return "LookAtConfig"; }
    void LoadDefault() override;
};

}  // namespace game::camera_controls
