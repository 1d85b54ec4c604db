#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"
#include "engine/routines/routine.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

class SteeringWheels;
class VehicleSpecific;

// The car kind of drivable vehicle: wheel colliders, an anti-roll stabiliser every driver of
// the car uses, and animated doors for passengers who get out while nobody drives.
class DrivableCar : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Car; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    // A torque about the forward axis against the roll the suspension shows.
    void ApplyStabilization(float force) override;
    // Some wheel on the ground.
    void CheckLocationOnGround() override;
    // The door interior back in the pools first.
    void DeInit() override;
    // Not while a door is opening, nor deep in water.
    bool IsAbleToEnter() override;
    void Drive(player::Player& driver) override;
    // Shows the interior and plays its door while nobody drives; once at a time.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;

    engine::Ref<vehicles::SteeringWheels> steeringWheels;
    // The interior shown while a door is open and nobody drives.
    engine::Ref<VehicleSpecific> vehicleSpecific;
    bool whileDoorOpenLock = false;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    bool HasEnterAnim = true;
    bool HasExitAnim = true;

protected:
    // The common creation, then the steered wheels and all wheels.
    void Awake() override;

private:
    void ReturnDoorInterior();
    engine::Routine DoorRoutine(float delay);
};

}  // namespace game::vehicles
