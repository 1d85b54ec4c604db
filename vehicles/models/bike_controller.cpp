/*
 * Turns the player's input into wheel torque, steering and brakes for a bicycle, and throws the
 * rider off after a hard hit. Init fits the body, wheels and animator and sets IsInitialized,
 * without which Update and LateUpdate do nothing. The crashed flag is shared with
 * BikeAnimatorController: it is set during seating and from the start of a fall, and Update then
 * zeroes pedalling and steering. DropFromSpeed judges a contact and DropFrom starts the timed
 * fall. DeInit puts the body back and leaves the bike braked.
 */
#include "vehicles/models/bike_controller.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/input/controls.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/progress/stats_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/models/bike_animator_controller.h"
#include "vehicles/models/drivable_bike.h"
#include "vehicles/models/two_wheeler_body.h"

namespace game::vehicles {

namespace {

// The player's upgraded stat; a game without upgrades rides at the plain values.
float PlayerStat(player::StatsList stat) {
    // The stat is used as a factor, so 1 leaves the plain value unchanged: a MaxSpeed of 50 with a
    // stat of 1.2 gives 60.
    const player::StatsManager* stats = player::StatsManager::Instance();
    return stats != nullptr ? stats->GetPlayerStat(stat) : 1.0f;
}

}  // namespace

BikeAnimatorController* BikeController::AnimatorController() {
    return GetGameObject().GetComponent<BikeAnimatorController>();
}

void BikeController::Init(vehicles::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    TakeTwoWheelerBody(vehicle, MainRigidbody.Get(), BikeMass, FrontWheelCollider, RearWheelCollider);
    if (BikeAnimatorController* animation = AnimatorController()) {
        auto* bike = dynamic_cast<DrivableBike*>(&vehicle);
        // A vehicle that is no DrivableBike passes null, which the animator controller accepts.
        animation->Init(bike != nullptr ? bike->animator() : nullptr);
    }
    maxSpeed = vehicle.MaxSpeed * PlayerStat(player::StatsList::DrivingMaxSpeed);
    IsInitialized = true;
}

// A missing wheel counts as off the ground.
bool BikeController::AnyWheelGrounded() const {
    const engine::WheelCollider* front = FrontWheelCollider.Get();
    const engine::WheelCollider* rear = RearWheelCollider.Get();
    return (front != nullptr && front->IsGrounded()) || (rear != nullptr && rear->IsGrounded());
}

void BikeController::Update() {
    if (!IsInitialized) return;
    engine::Rigidbody* body = MainRigidbody.Get();
    if (body == nullptr) return;
    const engine::Transform& t = body->GetTransform();
    const float dt = engine::Time::DeltaTime();

    leanInput = camera_controls::Controls::GetAxis(LeanAxisName);
    if (camera_controls::Controls::GetButtonDown(JumpAxisName)) Jump();
    if (crashed) {
        MotorInput = 0;
        steerInput = 0;
        reversing = false;
    } else {
        MotorInput = camera_controls::Controls::GetAxis(ThrottleAxeName);
        steerInput = camera_controls::Controls::GetAxis(SteerAxeName);
        // Pulling back while the bike still rolls forward is braking; it becomes reversing only
        // once the bike moves backwards.
        reversing = MotorInput < 0 && t.InverseTransformDirection(body->Velocity()).z < 0;
    }

    if (player::Player* rider = player.Get()) {
        player::CharacterStat& stamina = rider->stats.stamina;
        // Pedalling costs one point of stamina a second. The cost is taken before the tiredness
        // test below, so it follows the player's input and not the drive that results.
        if (MotorInput > 0) {
            stamina.SetAmount(-dt * StaminaPerSecond);
        } else {
            stamina.DoFixedUpdate();
        }
        // A tired rider pushes no pedal, so the idle brake holds the bike.
        if (stamina.Current <= MinStaminaToPedal && MotorInput > 0) MotorInput = 0;
    }

    // Comes after the stamina step, so a tired rider can't lean either. The torque is about the
    // bike's right axis and tips it nose up or down; an input of 0.5 gives 2500, and up to 0.3 is
    // ignored.
    if (std::abs(leanInput) > 0.3f && MotorInput > 0) body->AddTorque(t.Right() * (leanInput * LeanTorque));

    // 3.6 turns m/s into km/h, so 5 m/s forward reads 18 and rolling backwards reads negative.
    Speed = engine::Dot(body->Velocity(), t.Forward()) * 3.6f;
    engine::WheelCollider* front = FrontWheelCollider.Get();
    engine::WheelCollider* rear = RearWheelCollider.Get();
    if (front != nullptr) front->SetSteerAngle(steerInput * SteerAngle);
    if (rear != nullptr) {
        float torque = 0;
        // Above maxSpeed the drive is cut and the bike coasts; it is not braked down to the limit.
        if (Speed <= maxSpeed && !reversing) torque = std::clamp(MotorInput, 0.0f, 1.0f) * EngineTorque;
        // Reversing has a fifth of the drive: full input gives -300 at the default torque.
        if (reversing) torque = Speed < 10 ? MotorInput * EngineTorque / 5 : 0.0f;
        rear->SetMotorTorque(torque);
    }

    float frontBrake = 0;
    float rearBrake = 0;
    // No input brakes both wheels lightly, 2500 / 25 = 100 each. A full pull back while rolling
    // forward gives 500 in front and 2500 at the rear. In the remaining cases the zeros are
    // written too, which releases the brakes of the frame before.
    if (std::abs(MotorInput) <= 0.05f) {
        frontBrake = rearBrake = Brake / 25;
    } else if (MotorInput < 0 && !reversing) {
        frontBrake = std::abs(MotorInput) / 5 * Brake;
        rearBrake = std::abs(MotorInput) * Brake;
    }
    if (front != nullptr) front->SetBrakeTorque(frontBrake);
    if (rear != nullptr) rear->SetBrakeTorque(rearBrake);
}

void BikeController::LateUpdate() {
    if (!IsInitialized || !AnyWheelGrounded()) return;
    engine::Transform& t = DrivableVehicle ? DrivableVehicle->GetTransform() : GetTransform();
    const engine::Vector3 angles = t.EulerAngles();
    // Only the roll is cleared; pitch and heading stay, so the bike still follows slopes.
    t.SetEulerAngles({angles.x, angles.y, 0});
}

void BikeController::Jump() {
    const engine::WheelCollider* rear = RearWheelCollider.Get();
    engine::Rigidbody* body = MainRigidbody.Get();
    // The rear wheel alone decides: with only the front wheel down there is no jump and no stamina
    // is spent.
    if (rear == nullptr || body == nullptr || !rear->IsGrounded()) return;
    if (player::Player* rider = player.Get()) rider->stats.stamina.SetAmount(-StaminaPerJump);
    body->AddForce(engine::Vector3(0, 1, 0) * jumpForce);
}

// The sign of the speed doesn't matter. With a wheel down 10 is ridden out and -20 throws the
// rider; in the air 10 throws too.
bool BikeController::DropFromSpeed(float relativeSpeed) {
    // In the air any touch throws the rider, however soft.
    if (std::abs(relativeSpeed) < DropSpeed && AnyWheelGrounded()) return false;
    DropFrom();
    return true;
}

// Returns at once; the rider leaves the bike only when the routine resumes after its wait.
void BikeController::DropFrom() {
    StartRoutine(DropSequence());
}

engine::Routine BikeController::DropSequence() {
    // Set before the wait, so that pedalling and steering stop at the moment of the hit.
    crashed = true;
    co_await engine::WaitForSeconds{DropFromTimeOut};
    // The bike may have been detached during the wait, so the state is tested and the vehicle and
    // rider are fetched only now.
    if (!IsInitialized) co_return;
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    player::Player* rider = player.Get();
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (vehicle == nullptr || rider == nullptr) co_return;
    engine::Transform& bikeTransform = vehicle->GetTransform();
    engine::Transform& t = rider->GetTransform();
    // The offset is along the bike's own up axis. For a bike flat on its side that is 2 units
    // sideways with no height gained, and the extra world offset below supplies the height.
    engine::Vector3 at = bikeTransform.TransformPoint({0, DropFromOffsetRate, 0});
    // A bike on its side would drop the rider into the ground beside it.
    if (bikeTransform.Up().y < 0.4f) at += engine::Vector3(0, DropFromOffsetRate, 0);
    t.SetPosition(at);
    engine::Transform& root = t.Root();
    // Moves the rider out from under the bike's seat to the top of the hierarchy, keeping the
    // world pose; a rider already at the top can't be its own parent.
    if (&root != &t) t.SetParent(&root, true);
    if (interactions != nullptr) interactions->SwitchSkeletons(false, false);
    rider->ResetRotation();
    // The rider has been placed, moved out of the seat and turned upright by now, so the ragdoll
    // takes over from that pose.
    rider->ReplaceOnRagdoll(true, false);
    if (engine::GameObject* ragdoll = rider->GetCurrentRagdoll()) {
        engine::Transform& r = ragdoll->GetTransform();
        const engine::Vector3 angles = r.EulerAngles();
        r.SetEulerAngles({angles.x, angles.y, 0});
    }
    // The riding constraints are lifted so that the riderless bike can fall over.
    if (engine::Rigidbody* body = vehicle->MainRigidbody()) body->SetConstraints(engine::RigidbodyConstraints::None);
    if (interactions != nullptr) interactions->GetOutFromVehicle(true);
}

void BikeController::DeInit(std::function<void()> done) {
    engine::Rigidbody* body = MainRigidbody.Get();
    if (body != nullptr) {
        body->SetConstraints(engine::RigidbodyConstraints::None);
        // The centre of mass goes back first, because the inertia tensor is recalculated for the
        // restored body.
        body->SetCenterOfMass(primordialCenterOfMass);
        if (vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get()) vehicle->CalculateInertiaTensor();
    }
    MotorInput = 0;
    if (engine::WheelCollider* rear = RearWheelCollider.Get()) {
        rear->SetMotorTorque(0);
        // Full brakes on both wheels keep the bike from rolling away. This has to come before the
        // wheel references are dropped below.
        rear->SetBrakeTorque(Brake);
    }
    if (engine::WheelCollider* front = FrontWheelCollider.Get()) front->SetBrakeTorque(Brake);
    FrontWheelCollider.Reset();
    RearWheelCollider.Reset();
    if (BikeAnimatorController* animation = AnimatorController()) animation->DeInit();
    // The common detaching comes last, after this class has finished with the body and vehicle,
    // and takes over the callback.
    VehicleController::DeInit(std::move(done));
}

}  // namespace game::vehicles
