#pragma once

#include "camera_controls/camera/config.h"

namespace game::camera_controls {

// The preset of the third-person camera: a mode per state of the hero on foot, climbing and
// flying.
class ThirdPersonConfig : public Config {
public:
    using Config::Config;

    const char* ClassName() const override { return "ThirdPersonConfig"; }
    void LoadDefault() override;

    // The third-person tables, shared with the big bodies' preset, which differs only in the
    // follow strength of "Default".
    static std::vector<Mode> Tables(float defaultFollowCoef);
};

}  // namespace game::camera_controls
