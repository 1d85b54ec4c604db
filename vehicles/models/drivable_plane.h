#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

class PlaneGunController;

// The plane kind of drivable vehicle: a hovering flyer with several gun and rocket points whose
// gun controller is attached from the pools while the player flies. Its body does nothing of
// its own each physics step (no sector check, water depth or ground test).
class DrivablePlane : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::MismatchPlane; }
    // The common return, then the gun controller back to the pools.
    void DeInit() override;
    // The common drive; every routine on the body stops; the gun controller is attached.
    void Drive(player::Player& driver) override;
    void GetOut() override;

    // The flight model's ground contact; standing when no plane flight model is attached.
    bool IsGrounded() const;
    const std::vector<engine::Ref<engine::GameObject>>& MinigunPoints() const { return minigunPoints; }
    const std::vector<engine::Ref<engine::GameObject>>& RocketsPoints() const { return rocketsPoints; }

    int32_t waterLayerNumber = 0;
    engine::Prefab GunController;
    std::vector<engine::Ref<engine::GameObject>> minigunPoints;
    std::vector<engine::Ref<engine::GameObject>> rocketsPoints;
    engine::Ref<PlaneGunController> gunControllerLocal;

protected:
    void FixedUpdate() override {}

private:
    void AttachGun(player::Player& driver);
    void ReturnGun();
};

}  // namespace game::vehicles
