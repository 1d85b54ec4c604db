/*
 * Builds the dead camera's single "Default" mode in code, then calls FinishDefaults, which needs
 * the table already in Params.
 */
#include "camera_controls/camera/dead_config.h"

namespace game::camera_controls {

void DeadConfig::LoadDefault() {
    // Keeps a repeated load from adding a second "Default".
    Params.clear();
    ParamTable t;
    t.Range("FOV", 60, 20, 100);
    t.Range("Distance", 2, 0, 10);
    t.Range("RotationSpeed", 0.5f, -10, 10);
    t.Range("Angle", 50, 0, 80);
    t.Vector3("TargetOffset", {0, 0, 0});
    t.Bool("Collision", true);
    t.Bool("Orthographic", false);
    Params.push_back({"Default", std::move(t)});
    FinishDefaults();
}

}  // namespace game::camera_controls
