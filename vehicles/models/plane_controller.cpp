/*
 * Turns the lift and stick values of the base flight controller into forces on the rigidbody, with
 * a rotation that rolls but holds pitch at zero. Init must run first, since it attaches the
 * vehicle and allows flight. DeInit undoes the body settings and hands the completion callback on
 * through DeferredDeInit. Drowning drives the same two control methods by hand with forced inputs.
 */
#include "vehicles/models/plane_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "vehicles/models/drivable_plane.h"

namespace game::vehicles {

namespace {

constexpr float kRestingAngularDrag = 0.05f;
// Below this lift a released control stops the lift at once.
constexpr float kLiftCutOff = 0.2f;
constexpr float kRestSqrSpeed = 1e-10f;
// Squared, so the hover brake snaps to a full stop below a speed of about 0.32.
constexpr float kStopSqrSpeed = 0.1f;

}  // namespace

PlaneController::PlaneController(engine::GameObject& owner) : HoverFlightController(owner) {
    VehicleType = vehicles::VehicleType::MismatchPlane;
}

void PlaneController::Init(vehicles::DrivableVehicle& vehicle) {
    HoverFlightController::Init(vehicle);
    // Null when the vehicle is not a DrivablePlane.
    currentPlane.Reset(dynamic_cast<DrivablePlane*>(&vehicle));
    TakeCamera();
    IsInitialized = true;
    if (engine::Rigidbody* body = MainRigidbody.Get()) body->SetAngularDrag(RigidbodyAngularDrag);
    avaibleToFly = true;
}

void PlaneController::VerticalControl() {
    if (off) return;
    // Any descent stops as soon as the control is let go.
    if (!StepLift(kLiftCutOff)) return;
    const float dt = engine::Time::FixedDeltaTime();
    engine::Rigidbody* body = MainRigidbody.Get();
    const engine::Transform& t = DrivableVehicle->GetTransform();
    if (verticalForce == 0) {
        // The hover brake.
        const engine::Vector3 velocity = body->Velocity();
        if (engine::SqrMagnitude(velocity) < kRestSqrSpeed) return;
        // Each step removes the fraction dt of the velocity: at 0.02 s a speed of 10 becomes 9.8.
        // The clamp keeps a long step from reversing the motion.
        const engine::Vector3 slowed = velocity - velocity * std::clamp(dt, 0.0f, 1.0f);
        body->SetVelocity(engine::SqrMagnitude(slowed) < kStopSqrSpeed ? engine::Vector3(0) : slowed);
        return;
    }
    // A pushed stick takes the whole step: no lift with it.
    if (xAccelerationInput == 0 && zAccelerationInput == 0)
        body->AddForce(t.Up() * verticalForce, engine::ForceMode::Acceleration);
}

void PlaneController::TiltControl() {
    TiltBookkeeping();
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    engine::Rigidbody* body = MainRigidbody.Get();
    if (vehicle == nullptr || body == nullptr) return;
    engine::Transform& t = vehicle->GetTransform();
    // Set before the push is computed, so TransformDirection below already uses this step's roll.
    // Yaw is kept.
    t.SetLocalRotation(engine::Euler(0, t.LocalEulerAngles().y, zTiltAngle));
    // The push is turned into world space, loses its vertical part and is limited on world x and z
    // separately.
    const engine::Vector3 push = t.TransformDirection({xForce, 0, zForce});
    body->AddForce({std::clamp(push.x, -MaximumSideForce, MaximumSideForce), 0,
                    std::clamp(push.z, -MaximumSideForce, MaximumSideForce)},
                   engine::ForceMode::Acceleration);
}

void PlaneController::DeInit(std::function<void()> done) {
    if (engine::Rigidbody* body = MainRigidbody.Get()) {
        body->SetUseGravity(true);
        body->SetAngularDrag(kRestingAngularDrag);
    }
    deInitAction = std::move(done);
    IsInitialized = false;
    ZeroTilts();
    DeferredDeInit();
}

void PlaneController::DeferredDeInit() {
    // Moved out and cleared first, so a second call cannot run the same callback again.
    std::function<void()> done = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(done));
}

void PlaneController::StopVehicle(bool) {
    IsInitialized = false;
}

void PlaneController::Drowning() {
    DisableEngine();
    IsInitialized = false;
    // Both sticks must be zero before VerticalControl, which adds no lift while either is pushed.
    xAccelerationInput = 0;
    zAccelerationInput = 0;
    TiltControl();
    verticalMovementInput = -1;
    VerticalControl();
}

}  // namespace game::vehicles
