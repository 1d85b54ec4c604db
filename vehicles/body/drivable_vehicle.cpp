#include "vehicles/body/drivable_vehicle.h"

#include <stdexcept>

#include "city/factions/faction.h"
#include "city/npc/driver_status.h"
#include "core/pools/pool_manager.h"
#include "core/scenes/game_manager.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "missions/quests/game_event_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/vehicle_controller.h"

namespace game::vehicles {

namespace {

// Every half second the vehicle compares the water surface with its own height.
engine::Routine WaterCheck(DrivableVehicle& vehicle, const float* waterDepth) {
    while (true) {
        const engine::Transform& t = vehicle.GetTransform();
        vehicle.DeepInWater = *waterDepth > t.Position().y + t.Up().y * vehicle.MaxAcceptableWaterHigh;
        co_await engine::WaitForSeconds{0.5f};
    }
}

}  // namespace

DrivableVehicle::DrivableVehicle(engine::GameObject& owner) : Behaviour(owner) {}

DrivableVehicle::~DrivableVehicle() = default;

void DrivableVehicle::Awake() {
    AnimateGetInOut = true;
}

void DrivableVehicle::OnEnable() {
    StopVehicle();
    StartRoutine(WaterCheck(*this, &waterDepth));
}

void DrivableVehicle::FixedUpdate() {
    if (player::WaterSensor* sensor = WaterSensor.Get()) waterDepth = sensor->CurrWaterSurfaceHeight();
}

// ---- Pool life ----

void DrivableVehicle::Init() {
    if (!VehicleControllerPrefab.IsSet()) {
        throw std::runtime_error(GetGameObject().Name() + " DrivableVehicle is missing VehicleControllerPrefab");
    }
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true, true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    if (!WaterSensor) WaterSensor.Reset(GetGameObject().GetComponentInChildren<player::WaterSensor>(true));
    if (player::WaterSensor* sensor = WaterSensor.Get()) sensor->Init();
}

void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    if (VehicleController* brain = controller.Get()) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&brain->GetGameObject());
    }
    controller.Reset();
    RemoveObstacle();
    if (player::WaterSensor* sensor = WaterSensor.Get()) sensor->Reset();
}

// ---- Queries ----

VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    if (!statusLookedUp) {
        statusLookedUp = true;
        vehicleStatus.Reset(GetGameObject().GetComponentInChildren<VehicleStatus>(true));
    }
    return vehicleStatus.Get();
}

VehicleSpecific* DrivableVehicle::VehicleSpecificData() {
    if (!specificData && VehicleSpecificPrefab.IsSet()) {
        // The record is read off one copy of the template, kept switched off under the vehicle.
        engine::GameObject* copy = engine::World::Current().prefabs.Instantiate(VehicleSpecificPrefab.name);
        if (copy != nullptr) {
            copy->SetActive(false);
            copy->GetTransform().SetParent(&GetTransform(), false);
            specificData.Reset(copy->GetComponent<VehicleSpecific>());
        }
    }
    return specificData.Get();
}

float DrivableVehicle::Speed() {
    engine::Rigidbody* body = MainRigidbody();
    if (body == nullptr) return 0;
    return engine::Dot(body->Velocity(), GetTransform().Forward()) * 3.6f;
}

bool DrivableVehicle::IsAbleToEnter() {
    engine::Rigidbody* body = MainRigidbody();
    const float speed = body != nullptr ? engine::Magnitude(body->Velocity()) : 0.0f;
    return speed < MaxSpeedToEnter && !isTransformer;
}

bool DrivableVehicle::PointOnTheLeft(engine::Vector3 point) {
    engine::Rigidbody* body = MainRigidbody();
    const engine::Vector3 centre = body != nullptr ? body->Position() : GetTransform().Position();
    const engine::Vector3 right = GetTransform().Right();
    return engine::Distance(point, centre + right) < engine::Distance(point, centre - right);
}

engine::Vector3 DrivableVehicle::GetExitPosition(bool toLeft) {
    const size_t index = toLeft ? 1 : 0;
    const auto& points = VehiclePoints.EnterFromPositions;
    if (index < points.size() && points[index]) return points[index]->Position();
    return GetTransform().Position();
}

bool DrivableVehicle::IsDoorBlockedOffset(int32_t layerMask, engine::Transform* driver, engine::Vector3& offset,
                                          bool horizontalCheckOnly) {
    (void)driver;  // the player's capsule decides, whoever drives
    const engine::Transform& t = GetTransform();
    const VehicleSpecific* specific = VehicleSpecificData();
    const float maxHeight = specific != nullptr ? specific->MaxHeight : 2.0f;
    const engine::Vector3 origin = t.Position() + t.Up() * (maxHeight * 0.5f);
    const engine::Vector3 left = -t.Right();
    const bool leftBlocked = engine::Physics::Raycast(origin, left, ExitLeftMinDistance, layerMask);
    bool headBlocked = false;
    if (!horizontalCheckOnly) {
        player::PlayerManager* players = player::PlayerManager::Instance();
        const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
        const auto* capsule =
            body != nullptr ? dynamic_cast<const engine::CapsuleCollider*>(body->collider.Get()) : nullptr;
        if (capsule != nullptr) {
            const engine::Transform& c = capsule->GetTransform();
            const engine::Vector3 top =
                c.Position() + c.TransformDirection(capsule->Center()) + c.Up() * (capsule->Height() * 0.5f);
            headBlocked = engine::Physics::Raycast(top, -c.Up(), capsule->Height() * 0.8f, layerMask);
        }
    }
    if (!leftBlocked && !headBlocked) {
        offset = left * ExitLeftMinDistance;
        return false;
    }
    if (engine::Physics::Raycast(origin, t.Right(), ExitRightMinDistance, layerMask)) {
        offset = engine::Vector3(0, 1, 0) * ExitUpMinDistance;
    } else {
        offset = t.Right() * ExitRightMinDistance;
    }
    return true;
}

bool DrivableVehicle::DriverIsVulnerable() {
    const VehicleStatus* status = GetVehicleStatus();
    return status == nullptr || !status->IsArmored;
}

// ---- The driver protocol ----

void DrivableVehicle::Drive(player::Player& driver) {
    if (!VehicleControllerPrefab.IsSet() || controller) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Error(GetGameObject().Name() + ": no pools to take a driving brain from");
        return;
    }
    ChangeSubstrate(false);
    VehicleStatus* status = GetVehicleStatus();
    if (status != nullptr) status->Faction = driver.Faction;
    if (engine::Rigidbody* body = MainRigidbody()) body->SetVelocity({0, 0, 0});

    VehicleController* brain = pools->GetFromPool<VehicleController>(VehicleControllerPrefab);
    if (brain == nullptr) {
        engine::Log::Error(GetGameObject().Name() + ": the driving brain template has no VehicleController");
        return;
    }
    engine::Ref<engine::GameObject> simpleModel = SimpleModel;
    pools->AddBeforeReturnEvent(brain, core::PoolEvent([simpleModel](engine::GameObject&) {
                                    if (engine::GameObject* model = simpleModel.Get()) model->SetActive(true);
                                }));
    brain->GetTransform().SetParent(&GetTransform(), false);
    brain->GetTransform().SetLocalPosition({0, 0, 0});
    brain->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    controller.Reset(brain);
    brain->Init(*this);
    if (engine::GameObject* model = SimpleModel.Get()) model->SetActive(false);
    if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) {
        quests->Event.GetIntoVehicleEvent(this);
    }
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver.Reset();
    const bool wasDriven = static_cast<bool>(controller);
    if (VehicleController* brain = controller.Get()) {
        oldController = controller;
        controller.Reset();
        engine::Ref<DrivableVehicle> self(this);
        brain->DeInit([self] {
            DrivableVehicle* vehicle = self.Get();
            if (vehicle == nullptr) return;
            vehicle->ChangeSubstrate(true);
            if (VehicleController* old = vehicle->oldController.Get()) {
                if (core::PoolManager* pools = core::PoolManager::Instance())
                    pools->ReturnToPool(&old->GetGameObject());
            }
            vehicle->oldController.Reset();
        });
    }
    if (VehicleStatus* status = GetVehicleStatus()) status->Faction = city::Faction::NoneFaction;
    if (wasDriven) {
        if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) {
            quests->Event.GetOutVehicleEvent(this);
        }
    }
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver.Reset();
    if (VehicleStatus* status = GetVehicleStatus()) status->Faction = city::Faction::NoneFaction;
}

void DrivableVehicle::SetCurrentDriverColliderTrigger(bool value) {
    city::DriverStatus* driver = CurrentDriver.Get();
    if (driver == nullptr) return;
    if (engine::Collider* c = driver->GetGameObject().GetComponent<engine::Collider>()) c->SetIsTrigger(value);
}

// ---- Around the vehicle ----

bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    const engine::BoxCollider* box = nullptr;
    for (engine::BoxCollider* found : GetGameObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
        if (!found->IsTrigger()) {
            box = found;
            break;
        }
    }
    engine::NavMeshObstacle& added = GetGameObject().AddComponent<engine::NavMeshObstacle>();
    if (box != nullptr) {
        added.size = box->Size();
        added.center = box->Center();
    }
    added.carving = true;
    added.carveOnlyStationary = false;
    obstacle.Reset(&added);
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (engine::NavMeshObstacle* added = obstacle.Get()) engine::Destroy(added);
    obstacle.Reset();
}

void DrivableVehicle::StopVehicle() {
    for (engine::WheelCollider* wheel : GetGameObject().GetComponentsInChildren<engine::WheelCollider>(true)) {
        wheel->SetBrakeTorque(BrakeTorqueOnStart);
    }
}

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    engine::GameObject* wheels = Wheels.Get();
    engine::GameObject* substrate = VehicleSubstrateColider.Get();
    if (wheels == nullptr || substrate == nullptr) return;
    wheels->SetActive(!isSubstrate);
    substrate->SetActive(isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(engine::Transform* newCenterOfMass) {
    engine::Rigidbody* body = MainRigidbody();
    if (body != nullptr && newCenterOfMass != nullptr) {
        const engine::Vector3 scale = GetTransform().LocalScale();
        body->SetCenterOfMass(newCenterOfMass->LocalPosition() * scale);
    }
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    engine::Rigidbody* body = MainRigidbody();
    VehicleStatus* status = GetVehicleStatus();
    const engine::Collider* box = status != nullptr ? status->MainCollider.Get() : nullptr;
    if (body == nullptr || box == nullptr) return;
    engine::Transform& t = GetTransform();
    const engine::Quaternion kept = t.Rotation();
    t.SetRotation(engine::Quaternion(1, 0, 0, 0));
    const engine::Vector3 size = box->GetBounds().Size();
    const float k = body->Mass() * MagicConstant;
    body->SetInertiaTensorRotation(engine::Quaternion(1, 0, 0, 0));
    body->SetInertiaTensor({k * (size.y * size.y + size.z * size.z), k * (size.x * size.x + size.z * size.z),
                            k * (size.x * size.x + size.y * size.y)});
    body->SetAngularVelocity({0, 0, 0});
    t.SetRotation(kept);
}

void DrivableVehicle::DestroyVehicle() {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools != nullptr && pools->IsTaken(&GetGameObject())) {
        pools->ReturnToPool(&GetGameObject());
        return;
    }
    if (core::GameManager::ShowDebugs()) engine::Log::Debug("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    engine::Destroy(&GetGameObject());
}

}  // namespace game::vehicles
