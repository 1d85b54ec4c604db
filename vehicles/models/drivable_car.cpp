/*
 * Gives a car its wheel-based stabilising and a door that can open while nobody drives. For the
 * door, OpenVehicleDoor swaps the simple model for a pooled interior, and DoorRoutine later sends
 * it back. Every way back goes through ReturnDoorInterior, and the event registered on the
 * interior resets the car's state, so lock, reference and model are restored in one place.
 */
#include "vehicles/models/drivable_car.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/models/car_specific.h"
#include "vehicles/models/vehicle_controller.h"

namespace game::vehicles {

void DrivableCar::Awake() {
    DrivableVehicle::Awake();
    steeringWheels.Reset(GetGameObject().GetComponent<SteeringWheels>());
    if (!steeringWheels) engine::Log::Warning("Drivable car without steeringWheels");
    wheels.clear();
    for (engine::WheelCollider* wheel : GetGameObject().GetComponentsInChildren<engine::WheelCollider>(true)) {
        wheels.emplace_back(wheel);
    }
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    engine::Rigidbody* body = MainRigidbody();
    if (body == nullptr) return;
    const engine::Transform& t = GetTransform();
    const engine::Vector3 centre =
        VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : body->Position();
    float sum = 0;
    for (const auto& ref : wheels) {
        const engine::WheelCollider* wheel = ref.Get();
        // The suspension distance is the divisor below, so a wheel without travel is left out.
        if (wheel == nullptr || wheel->SuspensionDistance() <= 0) continue;
        engine::Vector3 hung;
        engine::Quaternion rotation;
        wheel->GetWorldPose(hung, rotation);
        const engine::Vector3 at = wheel->GetTransform().Position();
        const float extension = engine::Distance(hung, at) / wheel->SuspensionDistance();
        sum += extension * engine::Dot(centre - at, t.Right());
    }
    body->AddTorque(t.Forward() * (sum * force));
}

void DrivableCar::CheckLocationOnGround() {
    OnGround = false;
    for (const auto& ref : wheels) {
        if (const engine::WheelCollider* wheel = ref.Get(); wheel != nullptr && wheel->IsGrounded()) {
            // One wheel touching is enough, so a car tilted onto one side still gets its
            // stabilising torque.
            OnGround = true;
            return;
        }
    }
}

void DrivableCar::ReturnDoorInterior() {
    if (VehicleSpecific* interior = vehicleSpecific.Get()) {
        // The reference is not cleared here; the event added in OpenVehicleDoor does that as the
        // interior goes back.
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(interior);
    }
}

void DrivableCar::DeInit() {
    ReturnDoorInterior();
    DrivableVehicle::DeInit();
}

bool DrivableCar::IsAbleToEnter() {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::Drive(player::Player& driver) {
    ReturnDoorInterior();
    DrivableVehicle::Drive(driver);
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    // An attached brain or an interior already in place rules out a second one.
    if (controller || vehicleSpecific || !VehicleSpecificPrefab.IsSet()) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::GameObject& interior = pools->GetFromPool(VehicleSpecificPrefab);
    whileDoorOpenLock = true;
    vehicleSpecific.Reset(interior.GetComponent<VehicleSpecific>());
    // The interior can outlive the car, so the event holds a reference it can test instead of a
    // bare this.
    engine::Ref<DrivableCar> self(this);
    pools->AddBeforeReturnEvent(&interior, core::PoolEvent([self](engine::GameObject&) {
        DrivableCar* car = self.Get();
        if (car == nullptr) return;
        car->whileDoorOpenLock = false;
        car->vehicleSpecific.Reset();
        // With a brain attached the simple model stays as it is, since the car is then in use.
        if (!car->controller) {
            if (engine::GameObject* model = car->SimpleModel.Get()) model->SetActive(true);
        }
    }));
    if (engine::GameObject* model = SimpleModel.Get()) model->SetActive(false);
    engine::Rigidbody* body = MainRigidbody();
    engine::Transform& parent = body != nullptr ? body->GetTransform() : GetTransform();
    interior.GetTransform().SetParent(&parent, false);
    interior.GetTransform().SetLocalPosition({0, 0, 0});
    interior.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    const auto* record = dynamic_cast<const CarSpecific*>(vehicleSpecific.Get());
    if (record != nullptr) {
        if (engine::Animator* doors = record->CarAnimator.Get()) {
            doors->SetBool("EnterInCar", isGettingIn);
            doors->SetTrigger(door == VehicleDoor::RightDoor ? "RightOpen" : "LeftOpen");
        }
    }
    StartRoutine(DoorRoutine(record != nullptr ? record->GetOutAnimationTime : 1.0f));
}

// Works in two halves: with a delay of 3 seconds the car can be entered again after 1.5 and the
// interior goes back at 3.
engine::Routine DrivableCar::DoorRoutine(float delay) {
    const engine::Ref<VehicleSpecific> shown = vehicleSpecific;
    co_await engine::WaitForSeconds{delay / 2};
    // The interior may have been returned or replaced during the wait; the routine acts just on
    // the one it was started for.
    if (shown && vehicleSpecific.Get() == shown.Get()) whileDoorOpenLock = false;
    co_await engine::WaitForSeconds{delay / 2};
    if (shown && vehicleSpecific.Get() == shown.Get()) ReturnDoorInterior();
}

}  // namespace game::vehicles
