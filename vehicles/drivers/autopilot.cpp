#include "vehicles/drivers/autopilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "core/scenes/game_manager.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_door.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/car_specific.h"

namespace game::vehicles {

Autopilot::Autopilot(engine::GameObject& owner) : Behaviour(owner) {}

Autopilot::~Autopilot() = default;

void Autopilot::Awake() {
    // An unknown area (-1) wraps to bit 31, as a shift by a negative count does on the target.
    const int area = engine::NavMesh::GetAreaFromName(WaterAreaName);
    waterMask = static_cast<int32_t>(1u << (static_cast<uint32_t>(area) & 31u));
    if (!NavigationAgent && core::GameManager::ShowDebugs()) engine::Log::Error("NavMeshAgent not found");
    engineAudioSource.Reset(GetGameObject().GetComponent<engine::AudioSource>());
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { UpdateSensors(); }, SlowUpdateTime);
    // The sensor boxes come with their trigger component; until then the map stays empty and
    // the sizing steps have nothing to size.
}

void Autopilot::Init(Tactic newTactic, engine::Rigidbody* body) {
    if (body == nullptr) {
        engine::Log::Error("Autopilot.Init: no car body to drive");
        return;
    }
    rootBody.Reset(body);
    tactic = newTactic;
    engine::GameObject& car = body->GetGameObject();
    drivableVehicle.Reset(car.GetComponent<DrivableVehicle>());
    steeringWheels.Reset(car.GetComponentInChildren<SteeringWheels>(true));
    wheels.clear();
    for (engine::WheelCollider* wheel : car.GetComponentsInChildren<engine::WheelCollider>(true))
        wheels.emplace_back(wheel);

    if (engine::AudioSource* sound = engineAudioSource.Get()) {
        DrivableVehicle* vehicle = drivableVehicle.Get();
        const auto* record =
            vehicle != nullptr ? dynamic_cast<const CarSpecific*>(vehicle->VehicleSpecificData()) : nullptr;
        if (record != nullptr && !record->EngineSounds.empty()) {
            sound->SetClip(record->EngineSounds.front());
            sound->Play();
        }
    }
    for (const auto& wheel : wheels) {
        if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0);
    }
    InitSensors();
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->GetGameObject().SetActive(true);
    KeepNavigatorPlace();
    isWorking = true;
}

void Autopilot::InitChase(engine::Rigidbody* body) {
    Init(Tactic::Chase, body);
    if (!isWorking) return;
    if (const DrivableVehicle* vehicle = Vehicle()) cruiseVel = vehicle->MaxSpeed;
    body->SetVelocity(body->GetTransform().Forward() * (std::min(cruiseVel, SpeedLimit) / 3.6f));
    m_OnInit.Invoke();
}

void Autopilot::DeInit() {
    isWorking = false;
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->GetGameObject().SetActive(false);
    speed = 0;
    stackTimer = 0;
    exitBlockTime = 0;
    stackSteerSign = 0;
    KeepNavigatorPlace();
    if (engine::AudioSource* sound = engineAudioSource.Get()) {
        sound->Stop();
        sound->SetClip(static_cast<const engine::AudioClip*>(nullptr));
    }
    for (const auto& wheel : wheels) {
        if (engine::WheelCollider* w = wheel.Get()) {
            w->SetBrakeTorque(0);
            w->SetMotorTorque(0);
            w->SetSteerAngle(0);
        }
    }
    drivableVehicle.Reset();
    wheels.clear();
    steeringWheels.Reset();
    rootBody.Reset();
    target.Reset();
    waypoints.clear();
    instanceDriver.Reset();
    DriverExit = false;
    DriverWasKilled = false;
    m_DeInit.Invoke();
}

void Autopilot::DropPassangers() {
    isWorking = false;
    DriverExit = true;
    if (engine::Rigidbody* body = Root()) body->SetVelocity({0, 0, 0});
    DrivableVehicle* car = Vehicle();
    DummyDriver* dummy = car != nullptr ? car->GetGameObject().GetComponentInChildren<DummyDriver>() : nullptr;
    city::TrafficManager* traffic = city::TrafficManager::Instance();
    core::PoolManager* pools = core::PoolManager::Instance();
    bool copOut = false;
    if (dummy != nullptr) {
        DriverWasKilled = dummy->DriverDead;
        if (DriverWasKilled && traffic != nullptr) traffic->FreeCopVehicleSlot();
        player::PlayerManager* players = player::PlayerManager::Instance();
        player::HitEntity* disturber = players != nullptr ? players->Player.Get() : nullptr;
        dummy->InitOutOfVehicle(false, disturber, false);
        car->OpenVehicleDoor(VehicleDoor::LeftDoor, false);
        city::HumanoidStatusNPC* cop = dummy->initedStatusNpc.Get();
        instanceDriver.Reset(cop);
        if (cop != nullptr) {
            ListenForDeath(*cop);
            copOut = true;
            engine::Ref<city::TrafficManager> counted(traffic);
            if (!DriverWasKilled && traffic != nullptr && pools != nullptr) {
                pools->AddBeforeReturnEvent(cop, core::PoolEvent([counted](engine::GameObject&) {
                                                if (city::TrafficManager* t = counted.Get()) t->FreeCopVehicleSlot();
                                            }));
            }
            engine::Ref<engine::GameObject> copObject(&cop->GetGameObject());
            engine::Ref<engine::GameObject> carObject(&car->GetGameObject());
            if (pools != nullptr) {
                pools->AddBeforeReturnEvent(
                    car, core::PoolEvent([copObject, carObject](engine::GameObject&) {
                        engine::GameObject* c = copObject.Get();
                        engine::GameObject* v = carObject.Get();
                        if (c == nullptr || v == nullptr || !c->GetTransform().IsChildOf(v->GetTransform())) return;
                        if (core::PoolManager* p = core::PoolManager::Instance()) p->ReturnToPool(c);
                    }));
            }
        }
    }
    // The car's return frees the slot only when nothing left it; a live driver who could not
    // be put out frees it here, so it is freed once all the same.
    if (car != nullptr && !copOut && !DriverWasKilled && traffic != nullptr) {
        engine::Log::Warning("Autopilot: no cop came out of " + car->Name());
        traffic->FreeCopVehicleSlot();
    }
    HoldStill();
}

void Autopilot::DropedCopKillEvent() {
    DriverWasKilled = true;
}

void Autopilot::ChangeDropedCopKillEvent() {
    StopListeningForDeath();
}

DrivableVehicle* Autopilot::Vehicle() const {
    return drivableVehicle.Get();
}

engine::Rigidbody* Autopilot::Root() const {
    return rootBody.Get();
}

void Autopilot::InitSensors() {
    DrivableVehicle* vehicle = Vehicle();
    const VehicleSpecific* specific = vehicle != nullptr ? vehicle->VehicleSpecificData() : nullptr;
    if (specific == nullptr || sensors.empty()) {
        UpdateSensors();
        return;
    }
    const float width = specific->MaxWidth;
    const float height = specific->MaxHeight;
    auto box = [this](int32_t kind) -> engine::BoxCollider* {
        auto it = sensors.find(kind);
        return it != sensors.end() ? it->second.Get() : nullptr;
    };
    engine::BoxCollider* front = box(0);
    engine::BoxCollider* right = box(1);
    engine::BoxCollider* left = box(2);
    engine::BoxCollider* rightBlocking = box(3);
    engine::BoxCollider* leftBlocking = box(4);
    if (front != nullptr) SetSizeX(*front, width / 2);
    if (left != nullptr) SetSizeX(*left, width / 4);
    if (right != nullptr) SetSizeX(*right, width / 4);
    if (front != nullptr && right != nullptr) {
        const float side = (front->Size().x + right->Size().x) / 2;
        SetLocalX(*right, side);
        if (left != nullptr) SetLocalX(*left, -side);
    }
    if (leftBlocking != nullptr) {
        const float side = (width + leftBlocking->Size().x) / 2;
        if (rightBlocking != nullptr) SetLocalX(*rightBlocking, side);
        SetLocalX(*leftBlocking, -side);
    }
    for (auto& [kind, ref] : sensors) {
        if (engine::BoxCollider* b = ref.Get()) {
            engine::Vector3 size = b->Size();
            size.y = height;
            b->SetSize(size);
            engine::Vector3 centre = b->Center();
            centre.y = height / 2;
            b->SetCenter(centre);
        }
    }
    UpdateSensors();
}

void Autopilot::UpdateSensors() {
    const float v = std::min(std::fabs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (auto& [kind, ref] : sensors) {
        engine::BoxCollider* b = ref.Get();
        if (b == nullptr || kind < 0 || kind >= static_cast<int32_t>(SensorsExpanders.size())) continue;
        const float length = v * SensorsExpanders[kind] + SensorsShift[kind];
        engine::Vector3 size = b->Size();
        size.z = length;
        b->SetSize(size);
        engine::Vector3 centre = b->Center();
        centre.z = length / 2;
        b->SetCenter(centre);
    }
}

void Autopilot::SetSizeX(engine::BoxCollider& box, float x) {
    engine::Vector3 size = box.Size();
    size.x = x;
    box.SetSize(size);
}

void Autopilot::SetLocalX(engine::Component& component, float x) {
    engine::Transform& t = component.GetTransform();
    engine::Vector3 local = t.LocalPosition();
    local.x = x;
    t.SetLocalPosition(local);
}

void Autopilot::KeepNavigatorPlace() {
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->GetTransform().SetLocalPosition({0, 0, 0});
}

void Autopilot::Drowning() {
    isWorking = false;
    if (engine::Rigidbody* body = Root()) body->SetVelocity({0, 0, 0});
    HoldStill();
}

void Autopilot::Update() {
    if (isWorking) KeepNavigatorPlace();
}

void Autopilot::HoldStill() {
    for (const auto& wheel : wheels) {
        if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(BrakeTorque);
    }
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->isStopped = true;
}

void Autopilot::ListenForDeath(player::HitEntity& entity) {
    droppedDied = entity.DiedEvent.Join([this] { DropedCopKillEvent(); });
}

}  // namespace game::vehicles
