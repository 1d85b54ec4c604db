#pragma once

#include <string>
#include <vector>

#include "camera_controls/camera/camera_mode.h"
#include "combat/weapons/ranged_weapon.h"

namespace game::player::testing {

// A camera mode that records the preset modes it is asked for.
class RecordingCameraMode : public camera_controls::CameraMode {
public:
    using CameraMode::CameraMode;

    camera_controls::Modes2::Type Type() const override { return type; }
    void SetCameraConfigMode(const std::string& modeName) override { configs.push_back(modeName); }

    camera_controls::Modes2::Type type = camera_controls::Modes2::Type::ThirdPerson;
    std::vector<std::string> configs;
};

// A gun that never fires; the tests set what its state query answers.
class TestGun : public combat::RangedWeapon {
public:
    using RangedWeapon::RangedWeapon;

    void Attack(HitEntity*) override {}
    void Attack(HitEntity*, engine::Vector3) override {}
    void Attack(HitEntity*, HitEntity*) override {}
    void EndAttack() override {}
};

}  // namespace game::player::testing
