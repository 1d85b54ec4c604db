/*
 * Builds one parameter table per named mode, all with the same keys, so code that reads a preset
 * finds each key in whichever mode is set. The modes differ only in field of view, pitch limits
 * and follow strength.
 */
#include "camera_controls/camera/third_person_config.h"

namespace game::camera_controls {

std::vector<Config::Mode> ThirdPersonConfig::Tables(float defaultFollowCoef) {
    static constexpr const char* kModes[] = {"Default",        "Crouch",           "Aim",     "Sprint",     "Ragdoll",
                                             "MeleeAim",       "WallClimb",        "BigFoot", "MechSpider", "SuperFly",
                                             "SuperFlySprint", "SuperFlyNearWalls"};
    std::vector<Mode> modes;
    for (const char* name : kModes) {
        const std::string mode = name;
        const bool aim = mode == "Aim" || mode == "MeleeAim";
        const bool nearWalls = mode == "SuperFlyNearWalls";
        // Modes not named here keep 0, which switches off the swing behind sideways motion:
        // WallClimb gets 0, Sprint 1, and Default what the caller passes.
        float follow = 0;
        if (mode == "Default") follow = defaultFollowCoef;
        if (mode == "Crouch" || mode == "Sprint" || mode == "Ragdoll") follow = 1;
        ParamTable t;
        // The numbers read as value, lowest and highest: Aim starts at 40 within 20 to 100.
        t.Range("FOV", aim ? 40 : 60, 20, 100);
        t.Range("Distance", 2, 0, 10);
        t.Range("RotationSpeedX", 8, 0, 10);
        t.Range("RotationSpeedY", 5, 0, 10);
        t.Range("RotationYMax", nearWalls ? 50 : 80, 0, 80);
        t.Range("RotationYMin", nearWalls ? -50 : -80, -80, 0);
        t.Vector3("TargetOffset", {0, 0, 0});
        t.Range("FollowCoef", follow, 0, 10);
        t.Range("Spring", 0, 0, 1);
        t.Range("DefaultYRotation", 0, -80, 80);
        t.Range("AutoYRotation", 0, 0, 1);
        t.Vector2("DeadZone", {0, 0});
        t.Bool("Orthographic", false);
        modes.push_back({mode, std::move(t)});
    }
    return modes;
}

void ThirdPersonConfig::LoadDefault() {
    Params = Tables(0.25f);
    FinishDefaults();
}

}  // namespace game::camera_controls
