/*
 * Drives a car on behalf of the computer, either chasing the player on foot or in a vehicle, or
 * touring a ring of waypoints. Init binds the car's body, wheels and steering, and DeInit lets
 * them go again. While isWorking holds, FixedUpdate measures the speed, watches for being stuck,
 * lets the chase or waypoint step turn a goal into throttle and steering, and pushes the body and
 * wheels with them. Sensor contacts arrive through OnSensorStay as flags that bend those two
 * values and are cleared at the end of the step. A chase that catches a slow target ends in
 * DropPassangers, which puts the driver out and brakes the car.
 */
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
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/collision_trigger.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_door.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/car_specific.h"
#include "vehicles/models/drivable_tank.h"

namespace game::vehicles {

Autopilot::Autopilot(engine::GameObject& owner) : Behaviour(owner) {}

Autopilot::~Autopilot() = default;

// Collects what belongs to the autopilot itself; the car's own parts are looked up later, in Init.
// The sensor boxes are keyed by kind here, because OnSensorStay, InitSensors and UpdateSensors all
// work by that number.
void Autopilot::Awake() {
    // An unknown area (-1) wraps to bit 31, as a shift by a negative count does on the target.
    const int area = engine::NavMesh::GetAreaFromName(WaterAreaName);
    waterMask = static_cast<int32_t>(1u << (static_cast<uint32_t>(area) & 31u));
    if (!NavigationAgent && core::GameManager::ShowDebugs()) engine::Log::Error("NavMeshAgent not found");
    engineAudioSource.Reset(GetGameObject().GetComponent<engine::AudioSource>());
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { UpdateSensors(); }, SlowUpdateTime);
    sensors.clear();
    if (engine::GameObject* boxes = Triggers.Get()) {
        // Inactive triggers are searched too. If two triggers share a kind, the later one replaces
        // the earlier in the map, and its box is the one resized.
        for (CollisionTrigger* trigger : boxes->GetComponentsInChildren<CollisionTrigger>(true)) {
            auto* box = trigger->GetGameObject().GetComponent<engine::BoxCollider>();
            if (box == nullptr) {
                engine::Log::Warning("Autopilot: sensor " + trigger->GetGameObject().Name() + " has no box");
                continue;
            }
            sensors[static_cast<int32_t>(trigger->SensorType)].Reset(box);
        }
    }
}

// The set-up shared by both tactics. A null body is logged and returns before anything is changed,
// so callers look at isWorking before they go on.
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
        // Engine sound comes from the car record, so a vehicle with another kind of record, or an
        // empty sound list, drives without it.
        const auto* record =
            vehicle != nullptr ? dynamic_cast<const CarSpecific*>(vehicle->VehicleSpecificData()) : nullptr;
        if (record != nullptr && !record->EngineSounds.empty()) {
            sound->SetClip(record->EngineSounds.front());
            sound->Play();
        }
    }
    // HoldStill leaves brake torque on the wheels after a drop or a drowning; without this a car
    // taken over again would start with its brakes on.
    for (const auto& wheel : wheels) {
        if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(0);
    }
    // Needs drivableVehicle from above, since the boxes are sized from that vehicle's width and
    // height.
    InitSensors();
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->GetGameObject().SetActive(true);
    KeepNavigatorPlace();
    isWorking = true;
}

// Starts a chase with the car already rolling forward. Speeds are kept in km/h and the body wants
// m/s, hence the division by 3.6: a MaxSpeed of 90 under a higher SpeedLimit starts at 25 m/s. The
// limit caps this first push, while cruiseVel keeps the full MaxSpeed.
void Autopilot::InitChase(engine::Rigidbody* body) {
    Init(Tactic::Chase, body);
    if (!isWorking) return;
    if (const DrivableVehicle* vehicle = Vehicle()) cruiseVel = vehicle->MaxSpeed;
    body->SetVelocity(body->GetTransform().Forward() * (std::min(cruiseVel, SpeedLimit) / 3.6f));
    m_OnInit.Invoke();
}

// Begins the tour at the point nearest to the car instead of the first in the list, so a car set
// down halfway along the ring does not turn back. Null points are passed over in that search, and
// with fewer than two points no search is made.
void Autopilot::InitWaypointTour(const std::vector<engine::Transform*>& points, engine::Rigidbody* body) {
    Init(Tactic::WaypointTour, body);
    if (!isWorking) return;
    waypoints.clear();
    for (engine::Transform* point : points) waypoints.emplace_back(point);
    if (waypoints.size() >= 2) {
        const engine::Vector3 at = body->Position();
        float best = -1;
        for (size_t i = 0; i < waypoints.size(); ++i) {
            const engine::Transform* point = waypoints[i].Get();
            if (point == nullptr) continue;
            const float d = engine::Distance(point->Position(), at);
            if (best < 0 || d < best) {
                best = d;
                waypointIndex = static_cast<int32_t>(i);
            }
        }
        // Goes straight to the agent rather than through the autopilot's own SetDestination, whose
        // time limit could swallow this first goal.
        if (engine::NavMeshAgent* agent = NavigationAgent.Get(); agent != nullptr && waypoints[waypointIndex])
            agent->SetDestination(waypoints[waypointIndex]->Position());
    }
    const float maxSpeed = Vehicle() != nullptr ? Vehicle()->MaxSpeed : cruiseVel;
    // Gives the cars of a tour different paces: the draw is a percentage of the top speed, so 50
    // with a MaxSpeed of 120 cruises at 60 km/h, unless SpeedLimit is lower.
    const int k = engine::World::Current().random.Range(20, 70);
    cruiseVel = std::min(maxSpeed * static_cast<float>(k) / 100, SpeedLimit);
}

// Undoes Init and leaves the wheels without torque or steering for whoever uses the car next. The
// wheels have to be reset before their list is cleared, and m_DeInit fires last, so its listeners
// find an autopilot that no longer holds a car.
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

// Ends the chase by putting the driver out beside the car. The driver counts against the traffic
// manager's cop vehicle slots, and the slot is given back at a moment that depends on how he left:
// at once if he was already dead, on his return to the pool if he got out alive, or at the end of
// this method if nobody came out.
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
            // The pool events may run long after this call, so they hold references that are
            // tested again when the event fires, not plain pointers.
            engine::Ref<city::TrafficManager> counted(traffic);
            // A dead driver's slot was freed above; adding the event for him as well would free it
            // twice.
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
                        // If the cop is still parented to the car when the car goes back to its
                        // pool, he is returned first, as he would otherwise be carried away with
                        // it. Once he has left the hierarchy he is not touched.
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

// Runs when the dropped driver dies, through the callback joined in ListenForDeath, and so
// corrects the value DropPassangers took from the dummy.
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

// Turns a sensor contact into a flag for the next driving step. Colliders without a rigidbody,
// such as walls, skip the speed test and count whenever they are touched.
void Autopilot::OnSensorStay(engine::Collider& other, int32_t kind) {
    if (engine::Rigidbody* otherBody = other.AttachedRigidbody()) {
        engine::Rigidbody* own = Root();
        if (own == nullptr) return;
        // A body counts only while it closes in fast enough for its distance.
        const float closing = engine::Dot(otherBody->Velocity() - own->Velocity(), own->GetTransform().Forward());
        // The closing speed is negative while the gap ahead shrinks. A body 15 m away has to
        // approach at 10 m/s or more to count, while one 4 m away counts even when it keeps pace
        // with the car, since the threshold is then +1.
        if (closing > -(engine::Distance(otherBody->Position(), own->Position()) - 5)) return;
    }
    switch (kind) {
        case static_cast<int32_t>(CollisionTrigger::Sensor::Front):
            frontS = true;
            break;
        case static_cast<int32_t>(CollisionTrigger::Sensor::Right):
            rightS = true;
            break;
        case static_cast<int32_t>(CollisionTrigger::Sensor::Left):
            leftS = true;
            break;
        case static_cast<int32_t>(CollisionTrigger::Sensor::RightBlocking):
            rightBlockS = true;
            break;
        case static_cast<int32_t>(CollisionTrigger::Sensor::LeftBlocking):
            leftBlockS = true;
            break;
        default:
            engine::Log::Warning("Autopilot: unknown sensor kind " + std::to_string(kind));
            break;
    }
}

void Autopilot::FixedUpdate() {
    if (!isWorking) return;
    DrivableVehicle* vehicle = Vehicle();
    engine::Rigidbody* body = Root();
    if (vehicle == nullptr || body == nullptr) return;
    // Tested before any driving. Drowning clears isWorking, so this branch is taken once and later
    // steps return at the top.
    if (vehicle->DeepInWater) {
        Drowning();
        return;
    }
    slowUpdateProc->ProceedOnFixedUpdate();
    const float dt = engine::Time::FixedDeltaTime();
    // Signed speed along the car's nose in m/s, negative in reverse. Braking, steering direction
    // and sensor length all depend on it.
    speed = body->GetTransform().InverseTransformDirection(body->Velocity()).z;
    // The stuck time adds up over the whole chase.
    if (engine::Magnitude(body->Velocity()) * 3.6f < StackVelocity && !isStacked) {
        // The same timer serves twice: it climbs here until the car counts as stuck, then
        // ProceedStack runs it back down as the length of the manoeuvre.
        stackTimer += dt;
        if (stackTimer > StackTimeToAction) isStacked = true;
    }
    if (tactic == Tactic::Chase)
        ChaseStep();
    else
        WaypointStep();
    // A drop or a return inside the step may have let the car go.
    if (DrivableVehicle* still = Vehicle()) still->ApplyStabilization(dt * StabilizationForce);
    // Must come after the step that reads the flags. A contact that persists sets its flag again,
    // and one that has ended stops affecting the car.
    DropSensorsStatus();
}

// One step of the chase. The target is looked up anew each time, because the player can get in or
// out of a vehicle, and it is then either that vehicle's body or the player's own.
void Autopilot::ChaseStep() {
    engine::Rigidbody* body = Root();
    DrivableVehicle* vehicle = Vehicle();
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    const player::PlayerManager* players = player::PlayerManager::Instance();
    DrivableVehicle* driven = interactions != nullptr && interactions->IsDrivingAVehicle()
                                  ? interactions->LastDrivableVehicle.Get()
                                  : nullptr;
    if (driven != nullptr)
        target.Reset(driven->MainRigidbody());
    else if (player::Player* hero = players != nullptr ? players->Player.Get() : nullptr)
        target.Reset(hero->MainRigidbody());
    else
        target.Reset();
    engine::Rigidbody* goal = target.Get();
    if (goal == nullptr) return;

    const float dt = engine::Time::FixedDeltaTime();
    engine::Transform& car = body->GetTransform();
    const engine::Vector3 carAt = body->Position();
    const engine::Vector3 goalAt = goal->Position();
    // Height is left out, so a target on a bridge above the car counts as near.
    const float dist = engine::Distance(engine::Vector3(carAt.x, 0, carAt.z), engine::Vector3(goalAt.x, 0, goalAt.z));
    const engine::Vector3 goalForward = goal->GetTransform().Forward();
    float throttle = 0;
    float steer = 0;
    if (dist < MaxDistanceToDrop && engine::Magnitude(goal->Velocity()) * 3.6f < MaxTargetVelocityToDrop) {
        // Close to a slow target the car stops aiming at it and turns to face the way it faces,
        // while a wanted speed of 0 brakes.
        steer = car.InverseTransformDirection(goalForward).x;
        ProceedSensors(throttle, steer, 0);
        // Nobody is put out above 5 m/s (18 km/h). The wait is set before the test, so a blocked
        // exit is tried again after ExitBlockedCheckFreq and not on each physics step.
        if (speed < 5 && exitBlockTime <= 0) {
            exitBlockTime = ExitBlockedCheckFreq;
            if (CanDropHere()) {
                isWorking = false;
                DropPassangers();
            }
        }
    } else {
        const engine::Vector3 aim = goalAt + goalForward * TargetForwardShift;
        engine::Vector3 dir;
        engine::NavMeshAgent* agent = NavigationAgent.Get();
        // Far away the navigation path leads round obstacles; nearer, or without an agent, the car
        // heads straight for a point ahead of the target.
        if (dist > NavigatorToUseDistance && agent != nullptr) {
            SetDestination(aim, 1);
            dir = engine::Normalize(agent->DesiredVelocity());
        } else {
            dir = engine::Normalize(aim - carAt);
        }
        // The sideways part of a unit direction serves as steering from -1 to 1: a goal 30 degrees
        // to the right gives 0.5.
        steer = engine::Normalize(car.InverseTransformDirection(dir)).x;
        float wanted = cruiseVel;
        // For a goal behind the car the sideways part shrinks again, to about 0.17 at 170 degrees,
        // which would hardly turn it. Full lock at a tenth of the speed brings it round.
        if (engine::Dot(dir, car.Forward()) < 0) {
            steer = engine::Sign(steer);
            wanted *= 0.1f;
        }
        if (engine::Distance(engine::Vector3(carAt.x, 0, carAt.z), aim) < CheckChaseDistance) wanted = 0;
        ProceedSensors(throttle, steer, wanted);
        ProceedStack(throttle, steer);
    }
    // The drop hands the car back; the pushes stop with it.
    if (Root() != nullptr && Vehicle() == vehicle) {
        ThrottleFixedUpdate(throttle);
        SteeringFixedUpdate(steer);
    }
    if (exitBlockTime > 0) exitBlockTime -= dt;
}

// Decides whether the driver may get out here: the door must not be blocked, the car must not be
// deep in water, the sampled ground must not be a water area, and tanks keep their driver.
bool Autopilot::CanDropHere() {
    DrivableVehicle* vehicle = Vehicle();
    if (vehicle == nullptr) return false;
    engine::Vector3 offset{0, 0, 0};
    if (vehicle->IsDoorBlockedOffset(DropPassengersBlockingLayer, &vehicle->GetTransform(), offset, true)) return false;
    // The sample over all areas only ends at the path's end, which near a standing target always
    // comes within 50 m; what counts is the area it finds there.
    engine::NavMeshHit hit;
    if (const engine::NavMeshAgent* agent = NavigationAgent.Get())
        agent->SamplePathPosition(engine::NavMesh::AllAreas, 50, hit);
    if (vehicle->DeepInWater) return false;
    if ((hit.mask & waterMask) != 0) return false;
    return dynamic_cast<DrivableTank*>(vehicle) == nullptr;
}

// One step of the tour. The body is used unchecked because FixedUpdate has already made sure of
// it.
void Autopilot::WaypointStep() {
    if (waypoints.empty()) return;
    engine::Rigidbody* body = Root();
    engine::Transform& car = body->GetTransform();
    const int32_t count = static_cast<int32_t>(waypoints.size());
    // The index may be left over from an earlier, longer tour, so it is brought into range before
    // it is used.
    waypointIndex = std::clamp(waypointIndex, 0, count - 1);
    if (const engine::Transform* point = waypoints[waypointIndex].Get();
        point != nullptr && engine::Distance(point->Position(), body->Position()) < CheckDistance) {
        // The modulo closes the ring: after index 3 of 4 points comes 0.
        waypointIndex = (waypointIndex + 1) % count;
        if (const engine::Transform* next = waypoints[waypointIndex].Get()) SetDestination(next->Position(), 1);
    }
    const engine::NavMeshAgent* agent = NavigationAgent.Get();
    const engine::Vector3 desired = agent != nullptr ? agent->DesiredVelocity() : engine::Vector3(0, 0, 0);
    float steer = engine::Normalize(car.InverseTransformDirection(desired)).x;
    if (engine::Dot(desired, car.Forward()) < 0) steer = engine::Sign(steer);
    float throttle = 0;
    ProceedSensors(throttle, steer, cruiseVel);
    ProceedStack(throttle, steer);
    ThrottleFixedUpdate(throttle);
    SteeringFixedUpdate(steer);
}

// Passes a goal on at most once per timeOut seconds. A call that comes too soon is dropped, not
// queued; the chase asks again on its next step, so it soon gets through.
void Autopilot::SetDestination(engine::Vector3 point, float timeOut) {
    const float now = engine::Time::ScaledTime();
    if (now - lastTimeSetDestination < timeOut) return;
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->SetDestination(point);
    lastTimeSetDestination = now;
}

// Bends the steering away from obstacles and turns the wanted speed in km/h into a throttle from
// -1 to 1. While the car is stuck it leaves the throttle at 0 and the steering as it was, for
// ProceedStack to set.
void Autopilot::ProceedSensors(float& throttle, float& steer, float wanted) {
    throttle = 0;
    if (isStacked) return;
    // An obstacle ahead asks for slightly less than the present speed, so the car slows gradually:
    // at 20 m/s (72 km/h) it wants 68.4.
    if (frontS) wanted = speed * 3.6f * 0.95f;
    // A blocked side forbids steering towards it, and with both sides blocked the wheels end up
    // straight.
    if (rightBlockS) steer = std::clamp(steer, -1.0f, 0.0f);
    if (leftBlockS) steer = std::clamp(steer, 0.0f, 1.0f);
    // Something on the left nudges the car right, so 0.3 becomes 0.8, unless the right is blocked.
    // With both side flags set and neither side blocked, the left one wins.
    if (leftS && !rightBlockS)
        steer += 0.5f;
    else if (rightS && !leftBlockS)
        steer -= 0.5f;
    // SpeedAccuracy is the speed error at which the throttle reaches full; smaller errors give a
    // proportional part of it.
    throttle = std::clamp((wanted - speed * 3.6f) / SpeedAccuracy, -1.0f, 1.0f);
    steer = std::clamp(steer, -1.0f, 1.0f);
}

// Frees a stuck car by reversing with the wheels turned away from the goal, then pulling forward
// with them turned towards it. It overrides both values, so it has to run after ProceedSensors.
void Autopilot::ProceedStack(float& throttle, float& steer) {
    if (!isStacked) return;
    bool chooseSide = false;
    if (stackTimer > 0) {
        stackTimer -= engine::Time::FixedDeltaTime();
        chooseSide = stackSteerSign == 0;
    } else {
        isStacked = false;
        stackSteerSign = 0;
        chooseSide = true;
    }
    throttle = -1;
    const int32_t s = steer >= 0 ? 1 : -1;
    if (chooseSide) {
        // The side is remembered for the manoeuvre: picking it anew on each step would make the
        // wheels swing as the goal's direction changes.
        stackSteerSign = -s;
        if (stackSteerSign == 0) stackSteerSign = -1;
    }
    steer = static_cast<float>(stackSteerSign);
    // The last second of the manoeuvre drives forward toward the goal.
    if (stackTimer - std::floor(stackTimer / 2) <= OneWayTime) {
        // Half the timer, rounded down, is taken off: a timer of 5 compares 3 with OneWayTime, and
        // one of 1.5 compares 1.5 itself, because the rounded half is then 0.
        throttle = 1;
        steer = static_cast<float>(-stackSteerSign);
    }
}

// Pushes the body along its own forward axis and turns the wheels as well; a car without wheel
// colliders still moves by the push.
void Autopilot::ThrottleFixedUpdate(float throttle) {
    engine::Rigidbody* body = Root();
    if (body == nullptr) return;
    const float dt = engine::Time::FixedDeltaTime();
    // Throttle against the direction of travel counts as braking and gets its own multiplier.
    const bool braking = engine::Sign(throttle) * engine::Sign(speed) < 0;
    body->AddRelativeForce(engine::Vector3(0, 0, 1) * throttle * PullForce * dt *
                           (braking ? OnBrakeForceMultiplier : 1.0f));
    if (wheels.empty()) return;
    // Torque is shared out among the wheels: with a 0.02 s step, half throttle and four wheels,
    // each gets 0.0025 of EngineTorque. The check above keeps this from dividing by zero.
    const float torque = dt * throttle * EngineTorque / static_cast<float>(wheels.size());
    for (const auto& wheel : wheels) {
        if (engine::WheelCollider* w = wheel.Get()) w->SetMotorTorque(torque);
    }
}

void Autopilot::SteeringFixedUpdate(float steer) {
    engine::Rigidbody* body = Root();
    if (body == nullptr) return;
    const float dt = engine::Time::FixedDeltaTime();
    const float tank = dynamic_cast<DrivableTank*>(Vehicle()) != nullptr ? 2000.0f : 1.0f;
    // The sign of the speed mirrors the turn in reverse, as with a real car. Tanks get a far
    // larger torque through the factor above.
    body->AddRelativeTorque(engine::Vector3(0, 1, 0) * engine::Sign(speed) * steer * RotateForce * dt * tank);
    const SteeringWheels* steered = steeringWheels.Get();
    if (steered == nullptr) return;
    const float maxSpeed = Vehicle() != nullptr ? Vehicle()->MaxSpeed : cruiseVel;
    // The lock narrows with speed. With a MaxSpeed of 120 the divisor is 40 m/s, so the wheels
    // turn fully at rest, half as far at 20 m/s, and reach zero at 1.2 times the top speed.
    const float angle = steer * SteerMaxAngle * (1 - std::fabs(speed) / (maxSpeed * 1.2f / 3.6f));
    for (const auto& wheel : steered->Wheels) {
        if (engine::WheelCollider* w = wheel.Get()) w->SetSteerAngle(angle);
    }
}

void Autopilot::DropSensorsStatus() {
    frontS = false;
    leftS = false;
    leftBlockS = false;
    rightS = false;
    rightBlockS = false;
}

// Fits the sensor boxes to the width and height of the car just taken over. Without a vehicle
// record the widths stay as they are and just the lengths are set.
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
        // Places the side boxes edge to edge with the front one. A car 2 wide gets a front box of
        // 1 and sides of 0.5 centred at 0.75 either way, which together span exactly its width.
        const float side = (front->Size().x + right->Size().x) / 2;
        SetLocalX(*right, side);
        if (left != nullptr) SetLocalX(*left, -side);
    }
    if (leftBlocking != nullptr) {
        // The blocking boxes stand outside the body: with a width of 2 and a box of 0.4 the centre
        // lies at 1.2, so the inner edge touches the car's side at 1.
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
            // Half the height as centre makes the box stand on its origin instead of reaching
            // below it.
            centre.y = height / 2;
            b->SetCenter(centre);
        }
    }
    UpdateSensors();
}

// Lengthens the sensors with speed so that a fast car sees obstacles sooner. It runs from
// InitSensors and then through slowUpdateProc, and the speed is capped so the boxes cannot grow
// without end.
void Autopilot::UpdateSensors() {
    const float v = std::min(std::fabs(speed), MaxSensorVelocity) * SensorSizeVelocityFactor;
    for (auto& [kind, ref] : sensors) {
        engine::BoxCollider* b = ref.Get();
        // The kind indexes two fixed tables, so a number outside them is skipped.
        if (b == nullptr || kind < 0 || kind >= static_cast<int32_t>(SensorsExpanders.size())) continue;
        const float length = v * SensorsExpanders[kind] + SensorsShift[kind];
        engine::Vector3 size = b->Size();
        size.z = length;
        b->SetSize(size);
        engine::Vector3 centre = b->Center();
        // The centre moves with the length, so a box of length 8 covers 0 to 8 ahead and never
        // grows backwards.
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

// Puts the agent back at its parent's origin. Update repeats this while driving, so the agent does
// not drift away on its own path and its desired velocity stays useful for steering.
void Autopilot::KeepNavigatorPlace() {
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->GetTransform().SetLocalPosition({0, 0, 0});
}

// Stops a car in deep water for good: the driver is not put out and the car stays bound until
// DeInit or another Init.
void Autopilot::Drowning() {
    isWorking = false;
    if (engine::Rigidbody* body = Root()) body->SetVelocity({0, 0, 0});
    HoldStill();
}

void Autopilot::Update() {
    if (isWorking) KeepNavigatorPlace();
}

// Brakes the wheels and halts the agent. It works on the wheels list, so it has to run before
// DeInit empties it, and the brakes stay on until Init or DeInit releases them.
void Autopilot::HoldStill() {
    for (const auto& wheel : wheels) {
        if (engine::WheelCollider* w = wheel.Get()) w->SetBrakeTorque(BrakeTorque);
    }
    if (engine::NavMeshAgent* agent = NavigationAgent.Get()) agent->isStopped = true;
}

// The callback captures this object, so the subscription kept in droppedDied must not outlast the
// autopilot; ChangeDropedCopKillEvent ends it early.
void Autopilot::ListenForDeath(player::HitEntity& entity) {
    droppedDied = entity.DiedEvent.Join([this] { DropedCopKillEvent(); });
}

}  // namespace game::vehicles
