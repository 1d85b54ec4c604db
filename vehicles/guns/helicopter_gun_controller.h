#pragma once

#include "engine/core/ref.h"
#include "vehicles/guns/aircraft_gun_controller.h"

namespace game::vehicles {

class DrivableHelicopter;
class HelicopterController;

// The helicopter's machine gun at its gun point and its rockets from the rocket points in turn,
// firing only while the flight model is initialised and off the ground; the reload shows on
// the helicopter panel.
class HelicopterGunController : public AircraftGunController {
public:
    using AircraftGunController::AircraftGunController;

    // The body's points, its flight model and status; both weapons owned by the driver.
    void Init(DrivableHelicopter& helicopter, player::HitEntity& driver);

    engine::Ref<DrivableHelicopter> currentHelicopter;
    engine::Ref<HelicopterController> helicopterController;

protected:
    bool Airborne() const override;
    engine::Image* PanelReloadIndicator() const override;
    const engine::Transform* AimFrame() const override;
};

}  // namespace game::vehicles
