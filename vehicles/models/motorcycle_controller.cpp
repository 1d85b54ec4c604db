/*
 * Drives a motorcycle from player input, from mounting to getting off or being thrown. Init
 * gathers the model's record, wheels and sounds; Update then turns the axes into steering, torque
 * and braking, FixedUpdate pitches the body, and LateUpdate rolls it into the turn. Update stores
 * leanInput, steerInput and speed for the other two, which read no input themselves. A hard hit
 * goes through DropFromSpeed and DropFrom to DropSequence, which turns the rider into a ragdoll.
 * DeInit undoes the changes made to the helm, wheels and body.
 */
#include "vehicles/models/motorcycle_controller.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/input/controls.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "items_shop/stuff/stuff_helper.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/water_sensor.h"
#include "player/progress/stats_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/simple_wheel_controller.h"
#include "vehicles/models/motorcicle_hands_position_controller.h"
#include "vehicles/models/motorcycle_specific.h"
#include "vehicles/models/two_wheeler_body.h"

namespace game::vehicles {

namespace {

// The stats are used as multipliers, so 1 leaves a value unchanged when there is no stats manager.
float PlayerStat(player::StatsList stat) {
    const player::StatsManager* stats = player::StatsManager::Instance();
    return stats != nullptr ? stats->GetPlayerStat(stat) : 1.0f;
}

}  // namespace

void MotorcycleController::Start() {
    // Fills only references still empty; Init looks them up again for the vehicle being mounted.
    if (!FrontWheelController && FrontWheelCollider)
        FrontWheelController.Reset(FrontWheelCollider->GetGameObject().GetComponent<SimpleWheelController>());
    if (!RearWheelController && RearWheelCollider)
        RearWheelController.Reset(RearWheelCollider->GetGameObject().GetComponent<SimpleWheelController>());
}

void MotorcycleController::Init(vehicles::DrivableVehicle& vehicle) {
    CarController::Init(vehicle);
    mainDrivableVehicle.Reset(&vehicle);
    motorcycleSpecific.Reset(dynamic_cast<MotorcycleSpecific*>(VehicleSpecific.Get()));
    MotorcycleSpecific* specific = motorcycleSpecific.Get();
    if (specific != nullptr) {
        leanAngle = specific->MaxLeanAngle;
        // The rider's bones are bound only after this wait, so the hands controller has no new
        // bones to move until then.
        StartRoutine(BindRiderAfter(specific->GetOutAnimationTime));
        helm = specific->Helm;
    } else {
        engine::Log::Warning(vehicle.GetGameObject().Name() + ": the motorcycle has no motorcycle record");
    }
    // Remembered so that DeInit can put the handlebar back exactly as it was found.
    if (engine::GameObject* h = helm.Get()) helmStartRotation = h->GetTransform().LocalEulerAngles();
    TakeTwoWheelerBody(vehicle, MainRigidbody.Get(), BikeMass, FrontWheelCollider, RearWheelCollider);
    // Replaced even when already set, unlike in Start: DeInit empties the colliders but not these
    // controllers, which could otherwise still belong to the previous motorcycle.
    FrontWheelController.Reset(
        FrontWheelCollider ? FrontWheelCollider->GetGameObject().GetComponent<SimpleWheelController>() : nullptr);
    RearWheelController.Reset(
        RearWheelCollider ? RearWheelCollider->GetGameObject().GetComponent<SimpleWheelController>() : nullptr);
    if (SimpleWheelController* front = FrontWheelController.Get()) {
        engine::GameObject* point = specific != nullptr ? specific->FrontWheelPoint.Get() : nullptr;
        front->WheelPoint.Reset(point != nullptr ? &point->GetTransform() : nullptr);
    }
    ResetWheels();
    engine::AudioSource* brake = BrakeAudioSource.Get();
    if (specific != nullptr && specific->BrakeSound != nullptr && brake != nullptr) {
        brake->SetClip(specific->BrakeSound);
        brake->loop = true;
    }
    maxSpeed = vehicle.MaxSpeed * PlayerStat(player::StatsList::DrivingMaxSpeed);
    // Set at the end, when the wheels, body and top speed are ready, because Update, FixedUpdate
    // and LateUpdate all depend on it.
    IsInitialized = true;
}

engine::Routine MotorcycleController::BindRiderAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    SwithDriverModel(true);
}

void MotorcycleController::SwithDriverModel(bool isGetIn) {
    // Only getting in needs work here; the bones stay bound when the rider leaves.
    if (!isGetIn) return;
    const MotorcycleSpecific* specific = motorcycleSpecific.Get();
    MotorcicleHandsPositionController* hands = specific != nullptr ? specific->HandsController.Get() : nullptr;
    const player::PlayerManager* players = player::PlayerManager::Instance();
    const items_shop::StuffHelper* rig = players != nullptr ? players->CurrentStuffHelper.Get() : nullptr;
    if (hands == nullptr || rig == nullptr) return;
    hands->RightArm.Upperarm.bone = rig->RightUpperArm;
    hands->RightArm.Forearm.bone = rig->RightForeArm;
    hands->LeftArm.Upperarm.bone = rig->LeftUpperArm;
    hands->LeftArm.Forearm.bone = rig->LeftForeArm;
    hands->spine.spineTransform = rig->Spine;
    hands->spine.chestTransform = rig->Chest;
}

// One wheel touching is enough, and a missing wheel counts as being in the air.
bool MotorcycleController::AnyWheelGrounded() const {
    const engine::WheelCollider* front = FrontWheelCollider.Get();
    const engine::WheelCollider* rear = RearWheelCollider.Get();
    return (front != nullptr && front->IsGrounded()) || (rear != nullptr && rear->IsGrounded());
}

void MotorcycleController::ResetWheels() {
    if (SimpleWheelController* front = FrontWheelController.Get()) front->ResetWheelCollider();
    if (SimpleWheelController* rear = RearWheelController.Get()) rear->ResetWheelCollider();
}

void MotorcycleController::Update() {
    if (!IsInitialized) return;
    engine::Rigidbody* body = MainRigidbody.Get();
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (body == nullptr || vehicle == nullptr) return;
    const engine::Transform& t = body->GetTransform();
    const float dt = engine::Time::DeltaTime();
    using camera_controls::Controls;

    const player::WaterSensor* sensor = vehicle->WaterSensor.Get();
    if (vehicle->DeepInWater && sensor != nullptr && sensor->InWater()) {
        MotorInput = 0;
        DisableEngine();
        return;
    }
    leanInput = Controls::GetAxis(LeanAxisName);
    const float throttleAxis = Controls::GetAxis(ThrottleAxeName);
    // The steering slows with speed, down to three quarters at the top speed.
    const float speedShare = maxSpeed != 0 ? std::abs(speed) / maxSpeed * SteerSpeedRate : 0.0f;
    if (crashed) {
        MotorInput = 0;
        steerInput = 0;
    } else {
        MotorInput = throttleAxis;
        const float stick = Controls::GetAxis(SteerAxeName);
        float rate = dt * LeanRate * (1 - speedShare);
        // A released stick re-centres faster than it turns.
        if (stick == 0) rate *= 5;
        // Each frame covers a share of the remaining distance: at a rate of 0.1, a full stick
        // takes the steering from 0 to 0.1, then to 0.19. The clamp keeps a long frame from
        // overshooting the stick.
        steerInput += (stick - steerInput) * std::clamp(rate, 0.0f, 1.0f);
    }
    // Pulling back means reverse only once the forward speed is below 0.1; above that the same
    // input brakes, further down.
    reversing = MotorInput < 0 && t.InverseTransformDirection(body->Velocity()).z < 0.1f;

    if (player::Player* rider = player.Get()) {
        rider->stats.stamina.DoFixedUpdate();
        rider->Health.DoFixedUpdate();
    }

    ResetWheels();
    // The steering rate above used the speed of the previous frame; everything from here on uses
    // the new one.
    speed = CalcSpeedKmh();
    const float share = maxSpeed != 0 ? std::abs(speed) / maxSpeed * SteerSpeedRate : 0.0f;
    engine::WheelCollider* front = FrontWheelCollider.Get();
    engine::WheelCollider* rear = RearWheelCollider.Get();
    if (front != nullptr) front->SetSteerAngle(SteerAngle * steerInput * (1 - share));
    float torque = 0;
    if (speed <= maxSpeed && !reversing) {
        // The gear factor is held within 0.1 to 2, so a gearEffect of 3 at half throttle gives
        // exactly EngineTorque. A negative input gives no torque here.
        torque = std::clamp(gearEffect, 0.1f, 2.0f) * std::clamp(MotorInput, 0.0f, 1.0f) * EngineTorque;
        if (throttleAxis > 0 && AnyWheelGrounded()) {
            // This push acts on the body in addition to the wheel torque, and only with a wheel on
            // the ground, so throttle in the air does not propel the motorcycle.
            body->AddForce(t.Forward() * (vehicle->Acceleration * PlayerStat(player::StatsList::CarAcceleration) *
                                          throttleAxis * 1000));
        }
    }
    // Full reverse gives a quarter of EngineTorque backwards, and nothing once the speed reaches
    // 10.
    if (reversing) torque = speed < 10 ? MotorInput * EngineTorque * 0.25f : 0.0f;
    if (rear != nullptr) rear->SetMotorTorque(torque);

    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);

    float frontBrake = 0;
    float rearBrake = 0;
    // There are three cases: a nearly released control drags lightly on both wheels, driving
    // forward or reversing frees them, and pulling back while rolling forward brakes. With a Brake
    // of 1000, coasting gives 40 on each wheel, while an input of -0.5 gives 100 in front and 500
    // at the rear.
    if (std::abs(MotorInput) <= 0.05f) {
        isBraking = false;
        frontBrake = rearBrake = Brake / 25;
    } else if (MotorInput >= 0 || reversing) {
        isBraking = false;
    } else {
        isBraking = true;
        frontBrake = std::abs(MotorInput) / 5 * Brake;
        rearBrake = std::abs(MotorInput) * Brake;
        // MotorInput is negative in this branch, so the force points backwards.
        if (AnyWheelGrounded()) body->AddForce(t.Forward() * (Brake * MotorInput));
    }
    if (front != nullptr) front->SetBrakeTorque(frontBrake);
    if (rear != nullptr) rear->SetBrakeTorque(rearBrake);
    BrakeEffect();
}

void MotorcycleController::FixedUpdate() {
    // Small tilts of the control, up to half of its range, are ignored. The value comes from the
    // last Update, so several physics steps may share it.
    if (!IsInitialized || std::abs(leanInput) <= 0.5f) return;
    engine::Rigidbody* body = MainRigidbody.Get();
    if (body == nullptr) return;
    const float torque = AnyWheelGrounded() ? LeanTorqueOnGround : LeanTorqueInAir;
    // Turning about the right axis raises or lowers the nose; the sideways lean is done in
    // LateUpdate.
    body->AddTorque(body->GetTransform().Right() * (leanInput * torque));
}

void MotorcycleController::LateUpdate() {
    if (!IsInitialized || !AnyWheelGrounded()) return;
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (vehicle == nullptr) return;
    engine::Transform& t = vehicle->GetTransform();
    // A motorcycle on its side or upside down is left to physics instead of being turned upright.
    if (t.Up().y <= 0) return;
    // Above speedToNextGear the lean depends on the steering alone; below it, it also grows with
    // speed. With a leanAngle of 40 and half steering, that is -20 when fast, but -5 at a quarter
    // of the top speed.
    const float target = speed > speedToNextGear ? -leanAngle * steerInput
                                                 : (maxSpeed != 0 ? -speed * leanAngle * steerInput / maxSpeed : 0.0f);
    const engine::Vector3 angles = t.EulerAngles();
    // Blending as an angle takes the short way round, so a roll read as 350 reaches 10 through 0.
    // Only the roll changes; pitch and heading are written back as read.
    const float roll =
        engine::LerpAngle(angles.z, target, std::clamp(LeanRate * engine::Time::DeltaTime(), 0.0f, 1.0f));
    t.SetEulerAngles({angles.x, angles.y, roll});
}

// True means that the hit was hard enough, not that the rider fell, since DropFrom can still
// refuse.
bool MotorcycleController::DropFromSpeed(float relativeSpeed) {
    // In the air any touch throws the rider, however soft.
    if (std::abs(relativeSpeed) < DropSpeed && AnyWheelGrounded()) return false;
    DropFrom();
    return true;
}

void MotorcycleController::DropFrom() {
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (interactions == nullptr || !interactions->IsPossibleGetOut() || !GetGameObject().ActiveInHierarchy()) return;
    StartRoutine(DropSequence());
}

engine::Routine MotorcycleController::DropSequence() {
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    player::Player* rider = player.Get();
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (IsInitialized && vehicle != nullptr && rider != nullptr) {
        engine::Rigidbody* body = vehicle->MainRigidbody();
        if (body != nullptr) body->SetConstraints(engine::RigidbodyConstraints::None);
        engine::Transform& t = rider->GetTransform();
        t.SetPosition(t.Position() + engine::Vector3(0, 1, 0));
        // Hangs the rider directly under the top of its hierarchy, keeping its place in the world;
        // a rider who already is the top is left alone, as it cannot be its own parent.
        engine::Transform& root = t.Root();
        if (&root != &t) t.SetParent(&root, true);
        if (interactions != nullptr) interactions->ResetCharacterHipsPlace();
        // The ragdoll takes over the motorcycle's velocity, so the rider flies on instead of
        // dropping on the spot.
        rider->ReplaceOnRagdoll(true, body != nullptr ? body->Velocity() : engine::Vector3(0), false);
        if (body != nullptr) body->SetConstraints(engine::RigidbodyConstraints::None);
        if (interactions != nullptr) interactions->GetOutFromVehicle(true);
    }
    co_await engine::WaitForSeconds{DropFromTimeOut};
}

void MotorcycleController::DeInit(std::function<void()> done) {
    if (engine::GameObject* h = helm.Get()) h->GetTransform().SetLocalEulerAngles(helmStartRotation);
    if (SimpleWheelController* front = FrontWheelController.Get()) front->WheelPoint.Reset();
    if (engine::Rigidbody* body = MainRigidbody.Get()) {
        // The centre of mass is restored before the inertia is worked out, because inertia is
        // taken about that point.
        body->SetCenterOfMass(primordialCenterOfMass);
        if (vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get()) vehicle->CalculateInertiaTensor();
    }
    MotorInput = 0;
    if (engine::WheelCollider* rear = RearWheelCollider.Get()) {
        // No drive and full brakes keep the abandoned motorcycle from rolling away. This has to
        // happen before the collider references are emptied below.
        rear->SetMotorTorque(0);
        rear->SetBrakeTorque(Brake);
    }
    if (engine::WheelCollider* front = FrontWheelCollider.Get()) front->SetBrakeTorque(Brake);
    FrontWheelCollider.Reset();
    RearWheelCollider.Reset();
    CarController::DeInit(std::move(done));
}

}  // namespace game::vehicles
