#pragma once

#include "camera_controls/camera/config.h"

namespace game::camera_controls {

// The preset of the camera collision service: distances, speeds, tags and the algorithm.
class CollisionConfig : public Config {
public:
    using Config::Config;

    const char* ClassName() const override { return "CollisionConfig"; }
    void LoadDefault() override;
};

}  // namespace game::camera_controls
