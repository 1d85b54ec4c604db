/*
 * Ties a vehicle to the brain that drives it and lets it go again. Init takes the interior from
 * the pool, stores the vehicle, body and player, then sets controls, camera, centre of mass and
 * engine sound. From then on FixedUpdate uses those stored references to tick the player and to
 * choose between running and drowning. DeInit stops the sound, returns the interior and drops the
 * vehicle.
 */
#include "vehicles/models/vehicle_controller.h"

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/controls.h"
#include "core/audio/radio_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "interface/hud/danger_indicator.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_sound.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/models/car_specific.h"

namespace game::vehicles {

void VehicleController::Init(vehicles::DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab.IsSet()) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) {
            engine::GameObject& interior = pools->GetFromPool(vehicle.VehicleSpecificPrefab);
            interior.GetTransform().SetParent(&GetTransform(), false);
            interior.GetTransform().SetLocalPosition({0, 0, 0});
            interior.GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
            VehicleSpecific.Reset(interior.GetComponent<vehicles::VehicleSpecific>());
        }
    }
    MainRigidbody.Reset(vehicle.MainRigidbody());
    // Read before ApplyCenterOfMass runs below, so it holds the centre the body arrived with.
    if (engine::Rigidbody* body = MainRigidbody.Get()) primordialCenterOfMass = body->CenterOfMass();
    DrivableVehicle.Reset(&vehicle);
    // GetVehicleType is virtual, so a derived brain can choose the panel without changing the
    // VehicleType field.
    camera_controls::Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    player::PlayerManager* players = player::PlayerManager::Instance();
    player.Reset(players != nullptr ? players->Player.Get() : nullptr);
    vehicle.ApplyCenterOfMass(vehicle.VehiclePoints.CenterOfMass.Get());
    // The engine loop comes from the car's record, when the vehicle has sounds at all.
    engine::AudioSource* engineSound = EngineAudioSource.Get();
    const VehicleSound* sounds = vehicle.SoundsPrefab.Get();
    // The cast gives null for a missing record as well as for one that is not a CarSpecific;
    // either way no engine loop starts.
    const auto* record = dynamic_cast<const CarSpecific*>(vehicle.VehicleSpecificData());
    // The sounds prefab only decides whether a loop plays; the clip itself is the first one in the
    // record.
    if (engineSound != nullptr && sounds != nullptr && !sounds->EngineSounds.empty() &&
        sounds->EngineSounds.front() != nullptr && record != nullptr && !record->EngineSounds.empty()) {
        engineSound->SetClip(record->EngineSounds.front());
        engineSound->Play();
    }
    IsInitialized = true;
}

// The callback runs last, inside this call, so it already finds the vehicle, body and interior
// references empty.
void VehicleController::DeInit(std::function<void()> done) {
    IsInitialized = false;
    if (engine::AudioSource* engineSound = EngineAudioSource.Get()) {
        engineSound->Stop();
        engineSound->SetClip(nullptr);
    }
    MainRigidbody.Reset();
    DrivableVehicle.Reset();
    if (vehicles::VehicleSpecific* interior = VehicleSpecific.Get()) {
        // The interior goes back before its reference is reset, because that reference is how it
        // is reached.
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&interior->GetGameObject());
    }
    VehicleSpecific.Reset();
    if (done) done();
}

void VehicleController::DisableEngine() {
    // Drowning comes here on each physics step in deep water; the flag keeps the radio call to one
    // per stop.
    if (!engineEnabled) return;
    engineEnabled = false;
    if (core::RadioManager* radio = core::RadioManager::Instance()) radio->DisableRadio();
}

void VehicleController::SetCameraFollowTarget(vehicles::DrivableVehicle& vehicle) {
    camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance();
    if (cameras == nullptr) return;
    cameras->SetCameraTarget(&vehicle.GetGameObject());
    // The mode is switched first, as the preset and offset below are written to whichever mode is
    // then current.
    cameras->SetMode(CameraModeType, true);
    if (camera_controls::CameraMode* mode = cameras->GetCurrentCameraMode()) {
        mode->SetCameraConfigMode(ConfigName);
        mode->targetOffset = CameraOffSet;
    }
}

void VehicleController::FixedUpdate() {
    player::Player* body = player.Get();
    if (body != nullptr) {
        // The body does not step itself while it sits in a vehicle.
        body->stats.stamina.DoFixedUpdate();
        body->Health.DoFixedUpdate();
    }
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    const player::WaterSensor* sensor = vehicle != nullptr ? vehicle->WaterSensor.Get() : nullptr;
    interface::DangerIndicator* danger = interface::DangerIndicator::Instance();
    // Touching water is not enough: the vehicle must also count as deep. Otherwise, or without a
    // vehicle or sensor, the engine is enabled again at each step.
    if (sensor != nullptr && sensor->InWater() && vehicle->DeepInWater) {
        Drowning();
        if (body != nullptr && danger != nullptr) danger->Activate();
    } else {
        EnableEngine();
        if (body != nullptr && danger != nullptr) danger->Deactivate();
    }
}

}  // namespace game::vehicles
