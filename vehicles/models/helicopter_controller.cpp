/*
 * Carries a helicopter from boarding to leaving. Init closes the controls and starts a routine
 * that opens them after the boarding time; from then on the base's FixedUpdate drives FlightStep,
 * VerticalControl and TiltControl. DeInit stops the flight at once but leaves the common detaching
 * to a named delayed call. IsInitialized gates the normal flight steps, and deInitPending lets the
 * detaching run once per get-out, whether the timer or FinishDeInit comes first.
 */
#include "vehicles/models/helicopter_controller.h"

#include <algorithm>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/helicopter_specific.h"

namespace game::vehicles {

namespace {

constexpr float kRestingAngularDrag = 0.05f;

}  // namespace

HelicopterController::HelicopterController(engine::GameObject& owner) : HoverFlightController(owner) {
    VehicleType = vehicles::VehicleType::Copter;
    // The names must match the strings given to Invoke and CancelInvoke below.
    SetMethod("EvacuationTilt", [this] { EvacuationTilt(); });
    SetMethod("DeferredDeInit", [this] { DeferredDeInit(); });
}

void HelicopterController::Init(vehicles::DrivableVehicle& vehicle) {
    // Cleared first, so a get-out timer left from before finds nothing pending and cannot detach
    // the newly boarded helicopter.
    deInitPending = false;
    HoverFlightController::Init(vehicle);
    IsInitialized = false;
    // A vehicle of another type leaves this empty, and FlightStep then does nothing.
    currentHelicopter.Reset(dynamic_cast<DrivableHelicopter*>(&vehicle));
    TakeCamera();
    OpenCabine(true);
    StartRoutine(DeferredInit());
}

engine::Routine HelicopterController::DeferredInit() {
    co_await engine::WaitForSeconds{EnterInAnimationLength};
    IsInitialized = true;
    if (engine::Rigidbody* body = MainRigidbody.Get()) body->SetAngularDrag(RigidbodyAngularDrag);
}

void HelicopterController::SetCameraFollowTarget(vehicles::DrivableVehicle& vehicle) {
    StartRoutine(DefferedSetCameraTerget(engine::Ref<vehicles::DrivableVehicle>(&vehicle)));
}

// The Ref is taken by value so that it lives in the coroutine's frame across the wait.
engine::Routine HelicopterController::DefferedSetCameraTerget(engine::Ref<vehicles::DrivableVehicle> vehicle) {
    co_await engine::WaitForSeconds{EnterInAnimationLength};
    if (vehicles::DrivableVehicle* body = vehicle.Get()) VehicleController::SetCameraFollowTarget(*body);
}

void HelicopterController::OpenCabine(bool getIn) {
    const auto* specific = dynamic_cast<const HelicopterSpecific*>(VehicleSpecific.Get());
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    engine::Animator* cabin = specific != nullptr ? specific->CabinAnimator.Get() : nullptr;
    if (cabin == nullptr || vehicle == nullptr || !vehicle->AnimateGetInOut) return;
    cabin->SetBool(HelicopterSpecific::EnterAnimatorBool, getIn);
    cabin->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
}

void HelicopterController::FlightStep() {
    DrivableHelicopter* copter = currentHelicopter.Get();
    if (copter == nullptr) return;
    // The speed grows by one per second: with the default limits, a rotor starting at 0 can fly
    // after 10 s and reaches its top of 20 after 20 s.
    copter->bladesRotateSpeed =
        std::clamp(copter->bladesRotateSpeed + engine::Time::FixedDeltaTime(), 0.0f, MaxBladesRotateSpeed);
    avaibleToFly = copter->bladesRotateSpeed >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::VerticalControl() {
    // A released control lets the lift relax, however small it gets.
    if (!StepLift(-std::numeric_limits<float>::infinity())) return;
    // StepLift returned true, so the vehicle and the body are both present and need no check here.
    MainRigidbody->AddForce(DrivableVehicle->GetTransform().Up() * verticalForce, engine::ForceMode::Acceleration);
}

void HelicopterController::TiltControl() {
    TiltBookkeeping();
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    engine::Rigidbody* body = MainRigidbody.Get();
    if (vehicle == nullptr || body == nullptr) return;
    engine::Transform& t = vehicle->GetTransform();
    t.SetLocalRotation(engine::Euler(xTiltAngle, t.LocalEulerAngles().y, zTiltAngle));
    const engine::Vector3 push = t.TransformDirection({xForce, 0, zForce});
    // The vertical part is dropped, leaving height to the lift: a push of 25 along a nose tilted
    // 30 degrees gives about 21.7 horizontally.
    body->AddForce({push.x, 0, push.z}, engine::ForceMode::Acceleration);
}

void HelicopterController::CutRotor() {
    // Only ever lowers the speed: 18 becomes 10, while 6 stays 6 and must still spin up.
    if (DrivableHelicopter* copter = currentHelicopter.Get())
        copter->bladesRotateSpeed = std::min(copter->bladesRotateSpeed, AvaibleToFlyBladesRotateSpeed);
}

void HelicopterController::FallFree(engine::Rigidbody& body) {
    body.SetUseGravity(true);
    body.SetAngularDrag(kRestingAngularDrag);
}

void HelicopterController::DeInit(std::function<void()> done) {
    engine::Rigidbody* body = MainRigidbody.Get();
    if (isGrounded) {
        if (body != nullptr) FallFree(*body);
        CutRotor();
    } else {
        // The pilot jumps out first; the empty helicopter floats until then.
        Invoke("EvacuationTilt", JumpOutFromHelicopterAnimationLenght);
    }
    IsInitialized = false;
    ZeroTilts();
    OpenCabine(false);
    deInitAction = std::move(done);
    // Set together with the action before the branches below, because DeferredDeInit may be called
    // directly there and returns at once without the flag.
    deInitPending = true;
    const auto* specific = dynamic_cast<const HelicopterSpecific*>(VehicleSpecific.Get());
    if (specific != nullptr) {
        Invoke("DeferredDeInit", specific->GetOutAnimationTime);
    } else if (isGrounded) {
        // A model without a cabin record has nothing to wait for on the ground...
        DeferredDeInit();
    } else {
        // ...and in the air waits only for the evacuation tilt, so the brain still goes back.
        Invoke("DeferredDeInit", JumpOutFromHelicopterAnimationLenght);
    }
}

void HelicopterController::EvacuationTilt() {
    engine::Rigidbody* body = MainRigidbody.Get();
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (body == nullptr || vehicle == nullptr) return;
    FallFree(*body);
    const engine::Transform& t = vehicle->GetTransform();
    body->AddForce(t.Right() * EvacuationForce, engine::ForceMode::VelocityChange);
    body->AddTorque(-t.Forward() * EvacuationForce, engine::ForceMode::Acceleration);
}

void HelicopterController::DeferredDeInit() {
    if (!deInitPending) return;
    deInitPending = false;
    // The member is emptied before the callback can run, so a callback that starts another get-out
    // can store its own action.
    std::function<void()> done = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(done));
}

void HelicopterController::FinishDeInit() {
    if (!deInitPending) return;
    // Without the cancel, the old timer could cut a later get-out short.
    CancelInvoke("DeferredDeInit");
    DeferredDeInit();
}

void HelicopterController::StopVehicle(bool inMoment) {
    VehicleController::StopVehicle(inMoment);
    IsInitialized = false;
    CutRotor();
}

// Clearing IsInitialized ends the normal step in FixedUpdate, so the tilt and the lift are run
// from here instead, with the sticks taken as released and the vertical control as fully down.
void HelicopterController::Drowning() {
    VehicleController::Drowning();
    IsInitialized = false;
    CutRotor();
    if (DrivableHelicopter* copter = currentHelicopter.Get(); copter != nullptr && copter->bladesRotateSpeed > 0)
        copter->bladesRotateSpeed = std::max(0.0f, copter->bladesRotateSpeed - engine::Time::FixedDeltaTime());
    xAccelerationInput = 0;
    zAccelerationInput = 0;
    TiltControl();
    verticalMovementInput = -1;
    VerticalControl();
}

}  // namespace game::vehicles
