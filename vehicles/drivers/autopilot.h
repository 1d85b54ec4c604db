#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class Component;
class NavMeshAgent;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace game::core {
class SlowUpdateProc;
}

namespace game::player {
class HitEntity;
}

namespace game::vehicles {

class DrivableVehicle;
class SteeringWheels;

// The driver of police cars (and, through its subclass, of transformer cars): the traffic
// director parents it into a fresh car and starts a chase of the player; near a player who has
// stopped it brakes and drops its cops out as NPCs. A navigation agent on a child object plans
// the way and never moves off the car.
class Autopilot : public engine::Behaviour {
public:
    enum class Tactic : int32_t { Chase = 0, WaypointTour = 1 };

    static constexpr const char* WaterAreaName = "Water";
    static constexpr float SteerMaxAngle = 60;
    static constexpr float RotateForce = 10000;
    static constexpr float PullForce = 300000;
    static constexpr float EngineTorque = 10000;
    static constexpr float BrakeTorque = 10;
    static constexpr float OnBrakeForceMultiplier = 3;
    static constexpr float StabilizationForce = 1000000;
    static constexpr float CheckDistance = 10;
    static constexpr float SpeedLimit = 100;
    static constexpr float SpeedAccuracy = 5;
    static constexpr float CheckChaseDistance = 2;
    static constexpr float NavigatorToUseDistance = 30;
    static constexpr float TargetForwardShift = 5;
    static constexpr float SensorSizeVelocityFactor = 0.6f;
    static constexpr float MaxSensorVelocity = 50;
    static constexpr float StackVelocity = 3;
    static constexpr float StackTimeToAction = 3;
    static constexpr float OneWayTime = 1;
    static constexpr float MaxTargetVelocityToDrop = 5;
    static constexpr float ExitBlockedCheckFreq = 2;
    static constexpr float SlowUpdateTime = 0.5f;

    // The sensor boxes' kinds, by number: Front 0, Right 1, Left 2, RightBlocking 3,
    // LeftBlocking 4. Length per unit of the speed factor and base length of each.
    static constexpr std::array<float, 5> SensorsExpanders{2, 1, 1, 1, 1};
    static constexpr std::array<float, 5> SensorsShift{0, 0, 0, 3, 3};

    explicit Autopilot(engine::GameObject& owner);
    ~Autopilot() override;

    // Takes the car of body, releases its brakes, sizes the sensors and starts driving.
    void Init(Tactic newTactic, engine::Rigidbody* body);
    // A chase of the player at the car's top speed, the car launched at up to SpeedLimit.
    void InitChase(engine::Rigidbody* body);
    // A round of the points from the nearest one, at 20 to 69 % of the car's top speed.
    void InitWaypointTour(const std::vector<engine::Transform*>& points, engine::Rigidbody* body);
    // Stops driving and forgets the car (from the return hooks of the car or of this driver).
    void DeInit();

    // Stops the car and puts its cops in the street.
    virtual void DropPassangers();
    // The dropped cop died.
    virtual void DropedCopKillEvent();
    // Stops listening for the dropped cop's death.
    virtual void ChangeDropedCopKillEvent();

    DrivableVehicle* Vehicle() const;
    engine::Rigidbody* Root() const;

    // A sensor box of the given kind holds the collider this physics step.
    void OnSensorStay(engine::Collider& other, int32_t kind);

    // The agent's new destination, unless one was set less than timeOut seconds ago.
    void SetDestination(engine::Vector3 point, float timeOut);
    // Throttle and steer toward the wanted speed (km/h), slowed and swerved by the sensors.
    void ProceedSensors(float& throttle, float& steer, float wanted);
    // While stuck: back up turned away from the goal, then a last second forward.
    void ProceedStack(float& throttle, float& steer);
    void ThrottleFixedUpdate(float throttle);
    void SteeringFixedUpdate(float steer);
    void DropSensorsStatus();

    // Box widths and places from the car's size, then their lengths from the speed.
    void InitSensors();
    // Every box's length (and forward centre) from the current speed.
    void UpdateSensors();
    static void SetSizeX(engine::BoxCollider& box, float x);
    static void SetLocalX(engine::Component& component, float x);
    // The agent's object back at this object's origin.
    void KeepNavigatorPlace();
    // Deep in water the car stops for good.
    void Drowning();

    engine::Ref<engine::GameObject> Triggers;
    engine::Ref<engine::NavMeshAgent> NavigationAgent;
    int32_t DropPassengersBlockingLayer = 0;
    bool DriverExit = false;
    bool DriverWasKilled = false;
    float MaxDistanceToDrop = 20;
    std::vector<engine::Ref<engine::Transform>> waypoints;
    int32_t waypointIndex = 0;
    Tactic tactic = Tactic::Chase;
    engine::Ref<engine::Rigidbody> target;
    int32_t waterMask = 0;
    engine::Ref<DrivableVehicle> drivableVehicle;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    engine::Ref<SteeringWheels> steeringWheels;
    engine::Ref<engine::Rigidbody> rootBody;
    engine::Ref<engine::AudioSource> engineAudioSource;
    engine::Ref<player::HitEntity> instanceDriver;
    float speed = 0;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    float cruiseVel = 20;
    bool frontS = false;
    bool leftS = false;
    bool leftBlockS = false;
    bool rightS = false;
    bool rightBlockS = false;
    float stackTimer = 0;
    bool isStacked = false;
    bool isWorking = false;
    float exitBlockTime = 0;
    int32_t stackSteerSign = 0;
    engine::Event<> m_OnInit;
    engine::Event<> m_DeInit;
    // Sensor kind number -> its box.
    std::map<int32_t, engine::Ref<engine::BoxCollider>> sensors;
    float lastTimeSetDestination = 0;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    void ChaseStep();
    void WaypointStep();
    // Whether the cops may get out here: a free driver's door, dry ground ahead, not a tank.
    bool CanDropHere();

    // Every wheel held at BrakeTorque and the agent halted.
    void HoldStill();
    // The dropped one's death sets DriverWasKilled while this lives.
    void ListenForDeath(player::HitEntity& entity);
    void StopListeningForDeath() { droppedDied.Leave(); }

private:
    engine::Subscription droppedDied;
};

}  // namespace game::vehicles
