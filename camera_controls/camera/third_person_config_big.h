#pragma once

#include "camera_controls/camera/config.h"

namespace game::camera_controls {

// The preset of the third-person camera for big bodies: the third-person tables, with the hero followed at full
// strength by default.
class ThirdPersonConfigBIG : public Config {
public:
    using Config::Config;

    const char* ClassName() const override { return "ThirdPersonConfigBIG"; }
    void LoadDefault() override;
};

}  // namespace game::camera_controls
