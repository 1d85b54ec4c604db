#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"
#include "player/body/hit_entity.h"
#include "vehicles/body/drivable_vehicle.h"

namespace engine {
class ParticleSystem;
class Collider;
}  // namespace engine

namespace game::camera_controls {
class IgnoreCollision;
}

namespace game::vehicles {

// The health of a vehicle, on its main collider: smoke that grows worse as health falls, fire
// at the critical level that burns the vehicle down, shots at an occupied vehicle counted as
// attacks on its driver, and at zero health the driver killed, a wreck that throws its wheels
// off, an explosion and the vehicle back in the pools.
class VehicleStatus : public player::HitEntity {
public:
    static constexpr float DeadVelocity = 250000;
    static constexpr float CorpseVelocityPower = 10;

    enum class SmokeState { None = 0, Low = 1, Medium = 2, Critical = 3 };

    struct Smoke {
        vehicles::VehicleStatus::SmokeState SmokeState = SmokeState::None;
        engine::Prefab SmokeParticle;
    };

    // Health fractions (exceeded) and their smoke, tested in order.
    static constexpr std::array<std::pair<float, SmokeState>, 4> SmokeRates{{{0.75f, SmokeState::None},
                                                                             {0.5f, SmokeState::Low},
                                                                             {0.25f, SmokeState::Medium},
                                                                             {0.0f, SmokeState::Critical}}};

    using HitEntity::HitEntity;

    // Health over its maximum, rounded to one decimal (halves to even).
    float HealthProcent() const;
    // The common set-up, always registered; health refilled and the smoke updated when asked;
    // the main collider looked up when unset.
    void Initialization(bool setUpHealth, bool registerInManager) override;
    // The common damage, then smoke, fire and (for the player's shots) the driver's grudge.
    void OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
               engine::Vector3 hitVector, float defenceReduction = 0) override;
    // Sparks, never blood.
    void SpecifficEffect(engine::Vector3 hitPos) override;
    // Kills the driver, then the wreck, the explosion and the vehicle back in the pools.
    void OnDie() override;

    // The hit box of the vehicle's driver (credited with collision damage), or none.
    player::HitEntity* GetVehicleDriver() const;
    // Heals by amount and always puts a fire out.
    void Repair(float amount);
    void TriggerUpdateSmokeState() { UpdateSmokeState(); }
    // While the player drives, the camera passes through this object and the further colliders
    // instead of being pushed in front of them; the markers go when the driver gets out or the
    // vehicle goes back to its pool.
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool IsBurned() const { return burned; }
    engine::GameObject* CurrentSmoke() const { return currentSmoke.Get(); }
    engine::GameObject* DestroyedObject() const { return destroyedObject.Get(); }

    // An armoured vehicle shields its driver.
    bool IsArmored = false;
    // Further colliders the camera must ignore while the player drives (scene data).
    std::vector<engine::Ref<engine::Collider>> AdditionalColliders;
    engine::Prefab DestroyReplace;
    engine::Vector3 DestroyOffset{0, 0, 0};
    engine::Ref<engine::GameObject> SmokePoint;
    std::vector<Smoke> CarSmokes;
    engine::Prefab Explosion;
    float ReplacementDestroyTime = 5;
    // The drivable vehicle this is the health of (found among the parents when unset).
    engine::Ref<DrivableVehicle> rootDrivableVehicle;

protected:
    // Each time the vehicle comes out of the pools: its return resets death, fire and health.
    void OnEnable() override;
    void Start() override;

private:
    SmokeState CalculateSmokeState(float fraction) const;
    void UpdateSmokeState();
    void WorsenRelations();
    void IgniteCar();
    engine::Routine CarBurned();
    engine::Routine ClearSmoke(engine::Ref<engine::GameObject> smoke,
                               std::vector<engine::Ref<engine::ParticleSystem>> systems);
    // The smokes still fading go back to the pools at once.
    void ClearSmokesNow();
    void OnDieAction(bool notDie);
    void DeInitOnExplosion();

    SmokeState currentSmokeState = SmokeState::None;
    engine::Ref<engine::GameObject> rootObject;
    engine::Ref<engine::GameObject> destroyedObject;
    engine::Ref<engine::GameObject> currentSmoke;
    engine::Ref<engine::GameObject> previousSmoke;
    // Smokes waiting their 2 s before they go back to the pools.
    std::vector<engine::Ref<engine::GameObject>> fadingSmokes;
    engine::RoutineHandle burning;
    std::vector<engine::Ref<engine::ParticleSystem>> currentSmokeParticleSystems;
    bool burned = false;
    // While the death runs, hits (the seated player's among them) are ignored.
    bool dying = false;
    std::vector<engine::Ref<camera_controls::IgnoreCollision>> ignoreCollisionsInstance;
};

}  // namespace game::vehicles
