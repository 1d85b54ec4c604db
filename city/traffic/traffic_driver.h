#pragma once

#include <memory>
#include <vector>

#include "city/traffic/road_map.h"
#include "city/traffic/road_map_point.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class GameObject;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {
class DrivableVehicle;
class SteeringWheels;
}  // namespace game::vehicles

namespace game::city {

// The brain of a civilian traffic vehicle: a pooled object the traffic manager seats in the
// car. It follows its lane from link to link by pushing the car's body, keeps the cruise speed
// drawn for the car, stops while its forward sensor touches something, honks while it waits,
// and sends the car back when it is out of the live sectors and out of sight.
class TrafficDriver : public engine::Behaviour {
public:
    static constexpr float StabilizationForce = 1000000;
    static constexpr float LineFollowAccuracy = 0.1f;
    static constexpr float MinSpeedValue = 0.2f;
    static constexpr float StayTimeout = 0.3f;
    static constexpr float CollideTriggerSpeedCoef = 1.2f;
    static constexpr float MinTriggerSize = 2;
    static constexpr float KlaxonTimeoutMin = 3;
    static constexpr float KlaxonTimeoutMax = 15;
    static constexpr float SpeedLimitDistance = 30;
    static constexpr float SpeedLimit = 100;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float OnBrakeForceRate = 3;
    static constexpr float AccelerationImitationRate = 0.4f;
    static constexpr float MinPitch = 0.35f;
    static constexpr float MaxPitch = 1.1f;
    static constexpr const char* PseudoObstaclesLayerName = "TrafficPseudoObstacles";
    static constexpr float CalculateStartSpeedTime = 1;
    // The number of that layer, resolved by the first driver of the World; -1 until then.
    static int& PseudoObstacleLayerNumber();

    explicit TrafficDriver(engine::GameObject& owner);
    ~TrafficDriver() override;

    // Starts driving the car along the link from -> to in the lane (the driver already parented
    // into the car by the traffic manager).
    void Init(std::shared_ptr<const RoadMap> map, engine::Rigidbody* body, engine::Transform* initialPoint,
              const RoadMapPoint* fromPoint, const RoadMapPoint* toPoint, int line);
    // Stops driving (the pool's return hook).
    void DeInit();
    // Stops driving and brakes every wheel.
    void DisableControll();
    // Sends the driven car back to its pool through the traffic manager, which keeps count.
    void DestroyVehicle();
    // The speed aimed for now, m/s: 0 while the road is blocked, the cruise speed otherwise,
    // capped near a point with a speed limit.
    float CalcCurrentCruiseVel() const;
    void Klaxon();
    void ProceedEnginePitchSound();
    void SlowUpdate();

    // The sensor's contact handler.
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<engine::Rigidbody> RootBody;
    engine::Ref<engine::Transform> InitialPoint;
    engine::Ref<engine::AudioSource> EngineAudioSource;
    bool IsControlled = true;
    int pullForce = 300000;
    int engineTorque = 10000;
    int rotateForce = 10000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;
    const RoadMapPoint* fromPoint = nullptr;
    const RoadMapPoint* toPoint = nullptr;
    std::shared_ptr<const RoadMap> m_Map;
    engine::Vector3 target{0};
    engine::Vector3 startLine{0};
    int line = 1;
    float cruiseVel = 20;
    engine::Ref<vehicles::DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    engine::Ref<vehicles::SteeringWheels> steeringWheels;
    float speed = 0;
    float stayTimeout = 0;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    engine::Ref<engine::BoxCollider> trigger;
    float klaxonTimeout = 0;
    float initTime = 0;
    engine::Vector3 initPoint{0};
    bool roadBlocked = false;
    float accelerationImitation = 1;
    float steer = 0;
    engine::Ref<vehicles::DrivableVehicle> lastVehicle;
    engine::Ref<engine::GameObject> pseudoObsacleObject;
    bool calculateStartSpeed = false;
    float onBrakeForceMultiplier = 3;

protected:
    void Awake() override;
    // Driving runs per frame, its forces scaled by the frame time.
    void Update() override;

private:
    // Within the window a car or traffic-only obstacle seen ahead sets the starting speed;
    // otherwise the car gets its cruise speed along the lane.
    engine::Routine CalculateSpeedForwardVehicles(float window);
    void Drive(float dt);

    engine::RoutineHandle startSpeedRoutine;
    // The car's wheels as Init finds them, in a list kept for the next car.
    std::vector<engine::WheelCollider*> foundWheels;
};

}  // namespace game::city
