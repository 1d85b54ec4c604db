#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/body/drivable_vehicle.h"

namespace engine {
class Transform;
}

namespace game::vehicles {

class TankGunController;

// The tank kind of drivable vehicle: tracked wheels on both sides, and a turret whose
// controller is attached from the pools while the player drives.
class DrivableTank : public DrivableVehicle {
public:
    // What a rammed NPC takes.
    static constexpr float RamDamage = 100;

    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return false; }
    // The common return, then the turret controller back to the pools.
    void DeInit() override;
    // Not while its police driver still sits in it.
    bool IsAbleToEnter() override;
    // The common drive, then the turret controller.
    void Drive(player::Player& driver) override;
    void GetOut() override;
    // An NPC run into takes RamDamage.
    void OnCollisionSpecific(const engine::Collision& collision) override;

    // The turret controller template (may be unset) and the attached one.
    engine::Prefab GunController;
    engine::Ref<TankGunController> gunControll;
    std::vector<engine::Ref<engine::Transform>> WheelTransformLeft;
    std::vector<engine::Ref<engine::Transform>> WheelTransformsRight;
    std::vector<engine::Ref<engine::WheelCollider>> WheelCollidersLeft;
    std::vector<engine::Ref<engine::WheelCollider>> WheelCollidersRight;
    std::vector<engine::Ref<engine::Transform>> UselessGearTransformsLeft;
    std::vector<engine::Ref<engine::Transform>> UselessGearTransformsRight;
    std::vector<engine::Ref<engine::Transform>> TrackBoneTransformsLeft;
    std::vector<engine::Ref<engine::Transform>> TrackBoneTransformsRight;
    engine::Ref<engine::Renderer> TrackObjectLeft;
    engine::Ref<engine::Renderer> TrackObjectRight;
    engine::Ref<engine::GameObject> ExhaustGasPoint;
    // The turret (with its own rigid body and hinge joint to the hull), the barrel pitched on
    // it, and the muzzle where a launcher sits.
    engine::Ref<engine::GameObject> Tower;
    engine::Ref<engine::GameObject> MainGun;
    engine::Ref<engine::GameObject> MainGunOut;

private:
    void AttachGun(player::HitEntity& driver);
    void ReturnGun();
};

}  // namespace game::vehicles
