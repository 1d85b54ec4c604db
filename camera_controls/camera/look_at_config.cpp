/*
 * Rebuilds the single preset of the turning camera, whose field of view and InterpolateTarget
 * switch LookAtCameraMode reads by name.
 */
#include "camera_controls/camera/look_at_config.h"

namespace game::camera_controls {

void LookAtConfig::LoadDefault() {
    Params.clear();
    ParamTable t;
    t.Range("FOV", 60, 20, 100);
    t.Bool("InterpolateTarget", true);
    t.Bool("Orthographic", false);
    Params.push_back({"Default", std::move(t)});
    FinishDefaults();
}

}  // namespace game::camera_controls
