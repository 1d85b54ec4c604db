#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "vehicles/models/hover_flight_controller.h"

namespace game::vehicles {

class DrivableHelicopter;

// The player's flight model of a helicopter. For 5 s after getting in the cabin closes and the
// controls do nothing; then the rotor spins up, and at 10 it flies: gravity off, the lift
// builds with "Vertical_Heli", the sticks tilt and push the body and the nose follows the
// camera. At 250 m the lift is forced down. Left in the air it hovers 2.7 s, then drops.
class HelicopterController : public HoverFlightController {
public:
    explicit HelicopterController(engine::GameObject& owner);

    vehicles::VehicleType GetVehicleType() const override { return vehicles::VehicleType::Copter; }
    // The common attaching with the camera 5 s late; the cabin opens; the controls wake 5 s on.
    void Init(vehicles::DrivableVehicle& vehicle) override;
    // Gravity back on the ground, or the evacuation tilt 2.7 s on in the air; the cabin closes
    // and the common detaching follows after the model's get-out time.
    void DeInit(std::function<void()> done) override;
    using VehicleController::DeInit;
    // A get-out still waiting finishes now.
    void FinishDeInit() override;
    // Not initialised, the rotor cut back to the flying speed.
    void StopVehicle(bool inMoment) override;
    // Engine off, the controls dead, the rotor winding down and a downward lift building.
    void Drowning() override;
    // The common camera set-up after the 5 s of getting in.
    void SetCameraFollowTarget(vehicles::DrivableVehicle& vehicle) override;

    void OpenCabine(bool getIn);
    void EvacuationTilt();
    void DeferredDeInit();

    engine::Ref<DrivableHelicopter> currentHelicopter;

protected:
    // The rotor spins up; the helicopter can fly once it turns fast enough.
    void FlightStep() override;
    void VerticalControl() override;
    void TiltControl() override;

private:
    engine::Routine DeferredInit();
    engine::Routine DefferedSetCameraTerget(engine::Ref<vehicles::DrivableVehicle> vehicle);
    // The rotor speed cut to at most the flying speed.
    void CutRotor();
    void FallFree(engine::Rigidbody& body);

    bool deInitPending = false;
};

}  // namespace game::vehicles
