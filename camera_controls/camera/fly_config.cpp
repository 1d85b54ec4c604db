/*
 * Rebuilds the flight presets from nothing: two tables with the same starting values under
 * different names. FlyCameraMode reads the entries by these names, so renaming one here means
 * changing it there too.
 */
#include "camera_controls/camera/fly_config.h"

namespace game::camera_controls {

void FlyConfig::LoadDefault() {
    Params.clear();
    for (const char* name : {"Default", "Glide"}) {
        // Built anew for each name, because the push below moves the table away. Range takes the
        // value first, then its limits.
        ParamTable t;
        t.Range("FOV", 60, 20, 100);
        t.Range("Distance", 2, 0, 10);
        t.Range("RotationSpeedX", 8, 0, 10);
        t.Range("RotationSpeedY", 5, 0, 10);
        t.Range("RotationYMax", 80, 0, 80);
        t.Range("RotationYMin", -80, -80, 0);
        t.Vector3("TargetOffset", {0, 0, 0});
        t.Range("FollowCoef", 1, 0, 10);
        t.Range("Spring", 0, 0, 1);
        t.Range("AutoYRotation", 0, 0, 1);
        t.Vector2("DeadZone", {0, 0});
        t.Range("WhenRotateSpeed", 20, 0, 300);
        t.Range("SpeedRollback", 0.03f, 0.001f, 1);
        t.Range("AutoResetTimeout", 1, 0, 360);
        t.Range("AutoTurnMinSpeed", 5, 0.1f, 720);
        t.Range("AutoTurnMaxSpeed", 180, 1, 720);
        t.Range("AutoTurnAcceleration", 1.1f, 1, 10);
        t.Bool("AutoReset", true);
        t.Bool("Orthographic", false);
        Params.push_back({name, std::move(t)});
    }
    FinishDefaults();
}

}  // namespace game::camera_controls
