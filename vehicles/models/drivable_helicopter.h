#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/body/drivable_vehicle.h"

namespace engine {
class AudioSource;
}

namespace game::vehicles {

class HelicopterGunController;

// The helicopter kind of drivable vehicle: the rotors turn at the rotor speed the flight model
// builds (and wind down by 1 a second without one), the rotor loop's pitch and the body's drag
// follow that speed, and the gun controller is attached from the pools while the player flies.
class DrivableHelicopter : public DrivableVehicle {
public:
    static constexpr const char* WaterLayerName = "Water";

    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    // The common taking from the pool, the rotor at rest, the body parked (kinematic).
    void Init() override;
    // The common return, then the gun controller back to the pools.
    void DeInit() override;
    // The body free again, the common drive; every routine on the body stops (the water check
    // too, until the body is next enabled); the gun controller is attached.
    void Drive(player::Player& driver) override;
    void GetOut() override;
    bool AddObstacle() override;
    void RemoveObstacle() override;

    // The flight model's ground contact; standing when no helicopter flight model is attached.
    bool IsGrounded() const;
    float CurrentBladesRotateSpeed() const { return bladesRotateSpeed; }

    engine::Prefab GunController;
    engine::Ref<engine::GameObject> MinigunPoint;
    std::vector<engine::Ref<engine::GameObject>> RocketsPoints;
    engine::Ref<engine::GameObject> BigBlade;
    engine::Ref<engine::GameObject> SmallBlade;
    engine::Ref<engine::GameObject> AdditionalObstacles;
    float RigidbodyMaxDrag = 1;
    // Degrees per physics step.
    float bladesRotateSpeed = 0;
    engine::Ref<HelicopterGunController> gunControllerLocal;
    engine::Ref<engine::AudioSource> bladesAudioSource;
    float maxBladeRotateSpeed = 0;
    // The "Water" layer, resolved once at creation.
    int waterLayerNumber = -1;

protected:
    // The common creation; the rotor loop taken and silenced; the flight model's top rotor speed.
    void Awake() override;
    // The common step, then the rotors, their sound and the drag.
    void FixedUpdate() override;

private:
    void AttachGun(player::Player& driver);
    void ReturnGun();
};

}  // namespace game::vehicles
