/*
 * Drives one civilian car by pushing its rigidbody toward the end of the current lane segment.
 * Init binds the driver to a car and a road link, then starts a routine that sets the starting
 * speed from what OnTriggerStay has recorded. Update then runs the horn, the blocked-road timer
 * and Drive, and lets SlowUpdate resize the sensor and send a distant car away. The parts meet in
 * roadBlocked: sensor contacts set it, Update clears it, and CalcCurrentCruiseVel turns it into a
 * target speed of zero.
 */
#include "city/traffic/traffic_driver.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_manager.h"
#include "city/traffic/traffic_manager.h"
#include "core/audio/point_sound_manager.h"
#include "core/audio/type_of_sound.h"
#include "core/pools/pool_manager.h"
#include "core/world/sector_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/models/car_specific.h"

namespace game::city {

namespace {

const engine::Vector3 kUp{0, 1, 0};
const engine::Vector3 kForward{0, 0, 1};
// Cruise speeds and limits are held in km/h, body velocities in m/s: 36 km/h becomes 10 m/s.
constexpr float kKmhToMs = 1 / 3.6f;
// A segment end closer than this counts as reached.
constexpr float kReachDistance = 3;

// A vector too short to have a direction gives zero instead of a division by almost nothing, so
// two coincident points yield no push rather than NaN forces.
engine::Vector3 Normalise(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector3{0};
}

// Zero counts as positive, as the throttle and steering signs need.
float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace

TrafficDriver::TrafficDriver(engine::GameObject& owner) : Behaviour(owner) {}
TrafficDriver::~TrafficDriver() = default;

namespace {

// Held by the World: the layer's number is the World's own.
struct PseudoObstacleLayer {
    int number = -1;
};

}  // namespace

int& TrafficDriver::PseudoObstacleLayerNumber() {
    return engine::Instance<PseudoObstacleLayer>::Require().number;
}

void TrafficDriver::Awake() {
    if (int& layer = PseudoObstacleLayerNumber(); layer == -1)
        layer = engine::LayerMask::NameToLayer(PseudoObstaclesLayerName);
    // The callback captures this as a raw pointer; the driver owns the proc, so the callback goes
    // when the driver does.
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, 0.5f);
}

void TrafficDriver::Init(std::shared_ptr<const RoadMap> map, engine::Rigidbody* body, engine::Transform* initialPoint,
                         const RoadMapPoint* from, const RoadMapPoint* to, int laneLine) {
    const TrafficManager* traffic = TrafficManager::Instance();
    // The arguments are checked before the driver takes anything over. A refused Init leaves
    // IsControlled false, which makes Update and OnTriggerStay return at once.
    if (map == nullptr || body == nullptr || initialPoint == nullptr || from == nullptr || to == nullptr ||
        traffic == nullptr) {
        engine::Log::Error(
            "TrafficDriver.Init: a map, a body, a driver point, a link and the traffic manager are "
            "needed; the car is not driven");
        IsControlled = false;
        return;
    }
    // fromPoint and toPoint are raw pointers to points of this map; holding a share of the map
    // keeps them valid while the car drives.
    m_Map = std::move(map);
    fromPoint = from;
    toPoint = to;
    line = laneLine;
    initPoint = from->Point;
    IsControlled = true;
    stayTimeout = 0;
    initTime = engine::Time::TimeSinceLevelLoad();
    RootBody.Reset(body);
    InitialPoint.Reset(initialPoint);
    // A pooled driver starts afresh: what it saw ahead in its last car must not set this one's
    // starting speed.
    lastVehicle.Reset();
    pseudoObsacleObject.Reset();

    GetTransform().SetPositionAndRotation(initialPoint->Position(), initialPoint->Rotation());

    trigger.Reset(GetGameObject().GetComponent<engine::BoxCollider>());
    if (engine::BoxCollider* box = trigger.Get()) {
        // A box 2 high and 4 long gets its centre at 1.02 up and 2.04 ahead, so its rear face
        // starts 0.04 in front of the driver point and its underside 0.02 above it.
        const engine::Vector3 size = box->Size();
        // Ahead of and above the driver point.
        box->SetCenter({0, 0.51f * size.y, 0.51f * size.z});
    }

    // The segment must be known before the start-speed routine ends, since that routine takes its
    // direction from startLine to target.
    traffic->CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line, startLine, target);

    drivableVehicle.Reset(body->GetGameObject().GetComponent<vehicles::DrivableVehicle>());
    steeringWheels.Reset(body->GetGameObject().GetComponent<vehicles::SteeringWheels>());
    // The driver is reused for one car after another, so the last car's wheels go before this
    // car's are listed.
    wheels.clear();
    body->GetGameObject().GetComponentsInChildren<engine::WheelCollider>(foundWheels, true);
    for (engine::WheelCollider* wheel : foundWheels) wheels.emplace_back(wheel);
    vehicles::DrivableVehicle* vehicle = drivableVehicle.Get();
    if (vehicle != nullptr) vehicle->ConstraintsSetup(true);

    vehicles::VehicleSpecific* specific = vehicle != nullptr ? vehicle->VehicleSpecificData() : nullptr;
    // A car without this data leaves the force and steering fields as they are.
    if (specific != nullptr) {
        pullForce = specific->PullForce;
        engineTorque = specific->EngineTorque;
        rotateForce = specific->RotateForce;
        brakeTorque = specific->BrakeTorque;
        steerMaxAngle = specific->SteerMaxAngle;
    }

    const float maxSpeed = vehicle != nullptr ? vehicle->MaxSpeed : 100;
    // The draw is a whole percentage from 20 to 39 of the car's top speed: 30 on a 150 km/h car
    // gives a cruise of 45 km/h. SpeedLimit caps the result.
    cruiseVel = std::min(maxSpeed * static_cast<float>(TrafficManager::RandomSource().Range(20, 40)) / 100, SpeedLimit);

    roadBlocked = false;
    // A routine left from the previous car could still be in its window, and both would then set
    // this body's velocity.
    StopRoutine(startSpeedRoutine);
    startSpeedRoutine = StartRoutine(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));

    // DisableControll leaves brake torque on the wheels, and a car that comes back into use would
    // otherwise pull against it.
    for (const engine::Ref<engine::WheelCollider>& ref : wheels) {
        if (engine::WheelCollider* wheel = ref.Get()) {
            wheel->SetMotorTorque(0);
            wheel->SetBrakeTorque(0);
        }
    }

    // The cast of a null record is null too, so a vehicle without data, or one that is no car,
    // simply gets no engine sound here.
    const auto* car = dynamic_cast<const vehicles::CarSpecific*>(specific);
    if (engine::AudioSource* source = EngineAudioSource.Get();
        source != nullptr && car != nullptr && !car->EngineSounds.empty()) {
        source->SetClip(car->EngineSounds.front());
        source->Play();
    }
}

engine::Routine TrafficDriver::CalculateSpeedForwardVehicles(float window) {
    // While this flag is set OnTriggerStay records what it touches. The exits below clear it
    // again, so later contacts only block the road.
    calculateStartSpeed = true;
    while (window > 0) {
        engine::Rigidbody* body = RootBody.Get();
        if (body == nullptr) break;
        vehicles::DrivableVehicle* ahead = lastVehicle.Get();
        if (ahead != nullptr) {
            const engine::Vector3 difference = ahead->GetTransform().Forward() - body->GetTransform().Forward();
            // The car ahead counts only if it faces practically the same way: the squared
            // difference of the two forward vectors must stay below 1e-10, a length of 1e-5.
            // Otherwise the window runs on.
            if (glm::dot(difference, difference) < 1e-10f) {
                if (engine::Rigidbody* aheadBody = ahead->MainRigidbody()) body->SetVelocity(aheadBody->Velocity());
                // The window closes with the speed taken.
                calculateStartSpeed = false;
                co_return;
            }
        }
        // With a traffic-only obstacle ahead the car starts from rest. A car ahead that faces the
        // same way is tested first and wins.
        if (pseudoObsacleObject) {
            body->SetVelocity(engine::Vector3{0});
            calculateStartSpeed = false;
            co_return;
        }
        // At 50 frames a second a window of 1 second gives about 50 looks at the sensor's
        // findings.
        window -= engine::Time::DeltaTime();
        co_await engine::WaitForEndOfFrame{};
    }
    // Reached when the window runs out or the body has gone, hence the second look-up. A cruise of
    // 36 km/h starts the car at 10 m/s along the lane.
    if (engine::Rigidbody* body = RootBody.Get())
        body->SetVelocity(Normalise(target - startLine) * cruiseVel * kKmhToMs);
    calculateStartSpeed = false;
}

void TrafficDriver::OnTriggerStay(engine::Collider& other) {
    if (!IsControlled) return;
    // Each contact restarts the 0.3 second timer that Update counts down, so the road stays
    // blocked while contacts keep coming within that time.
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (!calculateStartSpeed) return;
    // The latest contact replaces the one before, and a collider that belongs to no vehicle clears
    // lastVehicle.
    lastVehicle.Reset(other.GetGameObject().GetComponentInParent<vehicles::DrivableVehicle>());
    const int layer = PseudoObstacleLayerNumber();
    const bool pseudo = layer >= 0 && other.GetGameObject().Layer() == layer;
    pseudoObsacleObject.Reset(pseudo ? &other.GetGameObject() : nullptr);
}

void TrafficDriver::Update() {
    const vehicles::DrivableVehicle* vehicle = drivableVehicle.Get();
    // An airborne car neither drives nor leaves.
    if (!IsControlled || vehicle == nullptr || !vehicle->OnGround) return;
    const float dt = engine::Time::DeltaTime();
    Klaxon();
    // The block is lifted one frame after the timer drops below zero: with 0.02 left and a frame
    // of 0.03 it reaches -0.01, and the next frame resets it and frees the road.
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else if (stayTimeout > 0) {
        stayTimeout -= dt;
    }
    if (RootBody) Drive(dt);
    // This comes last because SlowUpdate uses the speed Drive has just stored, and may return the
    // car to the pool, whose hook calls DeInit on this driver.
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate(dt);
}

void TrafficDriver::Drive(float dt) {
    engine::Rigidbody* body = RootBody.Get();
    vehicles::DrivableVehicle* vehicle = drivableVehicle.Get();
    const TrafficManager* traffic = TrafficManager::Instance();
    if (body == nullptr || vehicle == nullptr || traffic == nullptr || m_Map == nullptr) return;
    const engine::Transform& car = body->GetTransform();
    const engine::Vector3 position = car.Position();

    if (glm::length(position - target) < kReachDistance) {
        // GetNextRoute moves fromPoint, toPoint and line on by reference, so startLine and target
        // have to be worked out again from them.
        TrafficManager::GetNextRoute(*m_Map, fromPoint, toPoint, line);
        traffic->CalcTargetPoint(*m_Map, *fromPoint, *toPoint, line, startLine, target);
    }

    const engine::Vector3 d = target - startLine;
    const engine::Vector3 lineDir = Normalise(d);
    const engine::Vector3 t = target - position;
    engine::Vector3 aim = Normalise(t);
    // 1 when the car faces the target, 0 when it stands sideways to it, negative when it faces
    // away.
    float align = glm::dot(aim, car.Forward());
    // The distance from the line is measured across the road: lane points are lifted above it
    // while a car's origin sits at road level, and that height is no drift.
    const engine::Vector3 across{d.x, 0, d.z};
    const engine::Vector3 toEnd{t.x, 0, t.z};
    const float segment = glm::length(across);
    // The cross product's length divided by the segment's length is the distance from the line.
    // For a segment of (0, 0, 10) and a remaining way of (1, 0, 5) it is 10 / 10 = 1.
    const float off = segment > 1e-5f ? glm::length(glm::cross(across, toEnd)) / segment : 0;
    if (off > traffic->RoadLineSize * LineFollowAccuracy) {
        // Off the line: the sideways part of the aim counts four times, and the speed halves.
        const engine::Vector3 n = glm::cross(lineDir, kUp);
        // On a level road an aim of 0.6 sideways and 0.8 forward becomes 2.4 and 0.8, about 0.95
        // and 0.32 once normalised, which turns the car sharply back to its lane.
        aim = Normalise(aim + n * 3.0f * glm::dot(n, aim));
        align *= 0.5f;
    }

    // The local z part is the speed along the car's nose, negative when it rolls backwards.
    speed = car.InverseTransformDirection(body->Velocity()).z;
    const float cruise = CalcCurrentCruiseVel();
    // The floor of 0.2 keeps a badly aligned car creeping, so that it can still turn: with a
    // cruise of 10 m/s and an alignment of 0.1 it aims for 2 m/s. A blocked road still gives 0.
    const float desired = std::max(std::abs(align), MinSpeedValue) * cruise;
    float throttle = 0;
    // Within 0.1 m/s of the wanted speed there is no throttle, which stops it flipping between
    // forward and back.
    if (std::abs(desired - speed) > 0.1f) throttle = desired > speed ? 1.0f : -1.0f;
    // Braking means that the push opposes the motion: speed 8 with throttle -1, or rolling back at
    // -1 with throttle 1.
    const bool braking = Sign(speed) * Sign(throttle) < 0;

    if (cruise != 0)
        accelerationImitation += (1 - accelerationImitation) * std::clamp(dt * AccelerationImitationRate, 0.0f, 1.0f);
    else
        accelerationImitation = 0;
    if (braking)
        onBrakeForceMultiplier +=
            (OnBrakeForceMultiplier - onBrakeForceMultiplier) * std::clamp(dt * OnBrakeForceRate, 0.0f, 1.0f);
    else
        onBrakeForceMultiplier = 0;

    ProceedEnginePitchSound();

    // On a blocked road accelerationImitation is 0, so the wheels get no motor torque and the
    // growing brake multiplier alone scales the force that slows the body.
    const float pull = braking ? onBrakeForceMultiplier : accelerationImitation;
    body->AddRelativeForce(kForward * (throttle * static_cast<float>(pullForce) * dt * pull));
    if (!wheels.empty()) {
        const float torque = accelerationImitation * dt * throttle * static_cast<float>(engineTorque) /
                             static_cast<float>(wheels.size());
        for (const engine::Ref<engine::WheelCollider>& ref : wheels) {
            if (engine::WheelCollider* wheel = ref.Get()) wheel->SetMotorTorque(torque);
        }
    }

    // The sideways part of the aim seen from the car, from -1 to 1; a target 30 degrees off to the
    // right gives 0.5.
    steer = Normalise(car.InverseTransformDirection(aim)).x;
    body->AddRelativeTorque(kUp * (Sign(speed) * steer * static_cast<float>(rotateForce) * dt));

    if (vehicles::SteeringWheels* steered = steeringWheels.Get()) {
        // The wheels turn less the faster the car goes. At 60 km/h with a MaxSpeed of 100, f is 1
        // - 60 / 120 = 0.5, so a 30 degree angle becomes 15.
        const float f = 1 - std::abs(speed) / (vehicle->MaxSpeed * 1.2f * kKmhToMs);
        const float angle = steer * static_cast<float>(steerMaxAngle);
        vehicle->SteerStabilization(angle * f);
        for (const engine::Ref<engine::WheelCollider>& ref : steered->Wheels) {
            if (engine::WheelCollider* wheel = ref.Get()) wheel->SetSteerAngle(f * angle);
        }
    }
    vehicle->ApplyStabilization(dt * StabilizationForce);
}

float TrafficDriver::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    float cruise = cruiseVel;
    const engine::Rigidbody* body = RootBody.Get();
    if (toPoint != nullptr && body != nullptr &&
        glm::length(body->GetTransform().Position() - toPoint->Point) < SpeedLimitDistance) {
        // Both values are still in km/h here: a cruise of 40 near a point limited to 18 gives 18,
        // returned as 5 m/s.
        cruise = std::min(cruise, toPoint->SpeedLimit);
    }
    return cruise * kKmhToMs;
}

void TrafficDriver::Klaxon() {
    if (!roadBlocked) {
        // A free road rewinds the wait, so a new block is honked at after 3 seconds and later
        // honks follow at random gaps of 3 to 15.
        klaxonTimeout = KlaxonTimeoutMin;
        return;
    }
    klaxonTimeout -= engine::Time::DeltaTime();
    if (klaxonTimeout >= 0) return;
    klaxonTimeout = TrafficManager::RandomSource().Range(KlaxonTimeoutMin, KlaxonTimeoutMax);
    if (core::PointSoundManager* sounds = core::PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(GetTransform().Position(), core::TypeOfSound::Klaxon);
}

void TrafficDriver::ProceedEnginePitchSound() {
    engine::AudioSource* source = EngineAudioSource.Get();
    if (source == nullptr) return;
    // At rest this is the lowest pitch, 0.35. At full pull 1.35 is cut to 1.1, and the source's
    // pitch eases toward that value.
    const float aimed = std::clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
    source->pitch += std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f) * (aimed - source->pitch);
}

void TrafficDriver::SlowUpdate() {
    if (engine::BoxCollider* box = trigger.Get()) {
        // The sensor grows with speed: 12 long at 10 m/s, and 2 when standing.
        const float length = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
        engine::Vector3 size = box->Size();
        engine::Vector3 centre = box->Center();
        size.z = length;
        // Half the length as centre keeps the rear face at the driver point however long the box
        // becomes.
        centre.z = length / 2;
        box->SetSize(size);
        box->SetCenter(centre);
    }
    const engine::Rigidbody* body = RootBody.Get();
    if (body == nullptr) return;
    const engine::Vector3 position = body->GetTransform().Position();
    // Without a sector grid there is nothing to be out of.
    if (!core::SectorManager::InstanceExists()) return;
    const core::SectorManager& sectors = core::SectorManager::Instance();
    if (sectors.IsInActiveSector(position)) return;
    // For its first two seconds a car outside the live sectors is kept if its starting point lies
    // inside one.
    if (engine::Time::TimeSinceLevelLoad() - initTime <= 2 && sectors.IsInActiveSector(initPoint)) return;
    if (const camera_controls::CameraManager* camera = camera_controls::CameraManager::Instance();
        camera != nullptr && camera->IsInCameraFrustrum(position)) {
        return;
    }
    DestroyVehicle();
}

void TrafficDriver::DisableControll() {
    IsControlled = false;
    for (const engine::Ref<engine::WheelCollider>& ref : wheels) {
        if (engine::WheelCollider* wheel = ref.Get()) {
            wheel->SetMotorTorque(0);
            wheel->SetBrakeTorque(brakeTorque);
        }
    }
}

void TrafficDriver::DeInit() {
    if (engine::AudioSource* source = EngineAudioSource.Get()) {
        source->Stop();
        source->SetClip(static_cast<const engine::AudioClip*>(nullptr));
    }
    IsControlled = false;
    // A start-speed routine that runs on after this finds no body and ends without setting a
    // speed.
    RootBody.Reset();
    InitialPoint.Reset();
}

void TrafficDriver::DestroyVehicle() {
    // The driver sits below the car in the hierarchy, so the car is found by looking upwards; a
    // driver without one has nothing to send back.
    vehicles::DrivableVehicle* vehicle = GetGameObject().GetComponentInParent<vehicles::DrivableVehicle>();
    if (vehicle == nullptr) return;
    if (TrafficManager* traffic = TrafficManager::Instance()) {
        traffic->TrafficVehicleOutOfRange(vehicle, this);
        return;
    }
    // Without a traffic manager nobody counts the car: it simply goes back.
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&vehicle->GetGameObject());
}

}  // namespace game::city
