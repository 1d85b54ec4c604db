#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "vehicles/models/hover_flight_controller.h"

namespace game::vehicles {

class DrivablePlane;

// The player's flight model of a plane: the helicopter's scheme without a rotor or entry delay.
// It flies at once with gravity off, rolls but never pitches, gives no lift while a stick is
// pushed, and brakes to a hover whenever no lift is commanded.
class PlaneController : public HoverFlightController {
public:
    explicit PlaneController(engine::GameObject& owner);

    vehicles::VehicleType GetVehicleType() const override { return vehicles::VehicleType::MismatchPlane; }
    // The common attaching; initialised and able to fly at once.
    void Init(vehicles::DrivableVehicle& vehicle) override;
    // Gravity back on and the common detaching at once.
    void DeInit(std::function<void()> done) override;
    using VehicleController::DeInit;
    // Only the controls go dead; no brake.
    void StopVehicle(bool inMoment) override;
    // Engine off, the controls dead and a downward lift building.
    void Drowning() override;

    void DeferredDeInit();

    engine::Ref<DrivablePlane> currentPlane;
    // While set the lift control does nothing.
    bool off = false;

protected:
    void VerticalControl() override;
    void TiltControl() override;
};

}  // namespace game::vehicles
