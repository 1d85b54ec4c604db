#pragma once

#include <functional>
#include <string>

#include "camera_controls/camera/modes2.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/physics/physics_types.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace engine {
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace game::player {
class Player;
}

namespace game::vehicles {

class DrivableVehicle;
class VehicleSpecific;

// The driving brain of a vehicle while the player drives it: it shows the interior, points the
// camera at the vehicle, switches the control panel to the vehicle's kind, keeps the player's
// stamina and health ticking while the body sits idle, and stops the engine deep in water.
// The kinds of vehicle derive their own driving models from it.
class VehicleController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The brain's operations keep this declaration order; the physics step is the engine's.
    virtual vehicles::VehicleType GetVehicleType() const { return VehicleType; }
    // Attached to the vehicle the player drives: the interior, the control panel, the camera,
    // the centre of mass and the engine sound.
    virtual void Init(DrivableVehicle& vehicle);
    // The kind's own entry animation (doors and the like).
    virtual void Animate(DrivableVehicle& vehicle) {}
    virtual void DeInit() { DeInit(nullptr); }
    // Detached; done runs when the brain has finished (after its door animation for cars).
    virtual void DeInit(std::function<void()> done);
    // A detach still waiting (for the doors) finishes now: its vehicle goes back to the pools.
    virtual void FinishDeInit() {}
    virtual void StopVehicle(bool inMoment) {}
    // Sparks of a scraping contact.
    virtual void Particles(const engine::Collision& collision) {}
    virtual void EnableEngine() { engineEnabled = true; }
    // Engine off; the car radio with it.
    virtual void DisableEngine();
    // Whether the player may leave by the normal exit now.
    virtual bool EnabledToExit() { return true; }
    // The rider falls off (two-wheelers).
    virtual void DropFrom() {}
    virtual void Drowning() { DisableEngine(); }
    // The camera follows the vehicle in the brain's mode and preset.
    virtual void SetCameraFollowTarget(DrivableVehicle& vehicle);

    camera_controls::Modes2::Type CameraModeType = camera_controls::Modes2::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    vehicles::VehicleType VehicleType = vehicles::VehicleType::Car;
    engine::Ref<engine::AudioSource> EngineAudioSource;
    engine::Ref<engine::AudioSource> BrakeAudioSource;
    engine::Ref<player::Player> player;
    bool IsInitialized = false;
    engine::Ref<engine::Rigidbody> MainRigidbody;
    engine::Ref<vehicles::DrivableVehicle> DrivableVehicle;
    engine::Vector3 primordialCenterOfMass{0, 0, 0};
    // The interior taken from the pools at Init; the player sits in its skeleton.
    engine::Ref<vehicles::VehicleSpecific> VehicleSpecific;
    engine::Vector3 CameraOffSet{0, 0, 0};
    bool engineEnabled = true;

protected:
    void FixedUpdate() override;
};

}  // namespace game::vehicles
