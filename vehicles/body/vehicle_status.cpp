/*
 * Carries a vehicle's health through smoke, fire, repair and destruction. OnHit applies damage and
 * refreshes the smoke; the Critical state ignites the car, and the fire feeds further damage back
 * through OnHit until Repair stops it or the car leaves play. Death passes to the driver first,
 * then a wreck and an explosion take the car's place and DeInitOnExplosion sends it back to the
 * pool. The flags burned and dying keep this loop from re-entering itself, and the callback added
 * in OnEnable resets the state for the next use.
 */
#include "vehicles/body/vehicle_status.h"

#include <cmath>

#include "camera_controls/camera/ignore_collision.h"
#include "city/factions/factions_manager.h"
#include "city/npc/driver_status.h"
#include "core/pools/pool_manager.h"
#include "core/world/explosion.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "items_shop/achievements/achievement_manager.h"
#include "player/body/hit_effects.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/destroyed_car.h"
#include "vehicles/models/car_specific.h"
#include "vehicles/models/vehicle_controller.h"

namespace game::vehicles {

void VehicleStatus::OnEnable() {
    if (!rootObject) {
        if (!rootDrivableVehicle)
            rootDrivableVehicle.Reset(GetGameObject().GetComponentInParent<DrivableVehicle>(true));
        if (DrivableVehicle* vehicle = rootDrivableVehicle.Get()) rootObject.Reset(&vehicle->GetGameObject());
    }
    // Counted among the live entities from the moment it is out, before its vehicle's Init.
    player::EntityManager::Instance().Register(this);
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr || !rootObject) return;
    // The callback is kept by the pool manager, so it holds a reference it can test instead of a
    // bare this.
    engine::Ref<VehicleStatus> self(this);
    pools->AddBeforeReturnEvent(rootObject.Get(), core::PoolEvent([self](engine::GameObject&) {
                                    VehicleStatus* status = self.Get();
                                    if (status == nullptr) return;
                                    status->Dead = false;
                                    status->burned = false;
                                    status->burning = {};
                                    // Health is refilled before the smoke is refreshed, because
                                    // the smoke state is computed from it. That refresh may itself
                                    // start a smoke fading, so the fading ones are cleared after
                                    // it.
                                    status->Health.Setup();
                                    player::EntityManager::Instance().Register(status);
                                    status->UpdateSmokeState();
                                    // The car goes out of play now, its fading routines with it.
                                    status->ClearSmokesNow();
                                }));
}

void VehicleStatus::Start() {
    Initialization(false, true);
}

// Gives the health as a fraction in steps of 0.1, not as a percentage. For example 0.75 becomes
// 7.5, rounds to 8 and returns 0.8, while 0.25 becomes 2.5, rounds to 2 and returns 0.2. A maximum
// of zero or less gives 0 and avoids the division.
float VehicleStatus::HealthProcent() const {
    if (Health.Max <= 0) return 0;
    const float fraction = Health.Current / Health.Max;
    // The default rounding mode goes to the even neighbour on halves.
    return static_cast<float>(std::nearbyint(static_cast<double>(fraction) * 10.0) / 10.0);
}

void VehicleStatus::Initialization(bool setUpHealth, bool registerInManager) {
    (void)registerInManager;
    HitEntity::Initialization(setUpHealth, true);
    if (setUpHealth) {
        Health.Setup();
        // The smoke is derived from the health, so it is refreshed only after the health is set
        // up.
        UpdateSmokeState();
    }
    Dead = false;
    if (!MainCollider) MainCollider.Reset(GetGameObject().GetComponent<engine::Collider>());
}

// Null means either that no vehicle is known or that its driver's seat is empty.
player::HitEntity* VehicleStatus::GetVehicleDriver() const {
    const DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    return vehicle != nullptr ? vehicle->CurrentDriver.Get() : nullptr;
}

// ---- Smoke ----

VehicleStatus::SmokeState VehicleStatus::CalculateSmokeState(float fraction) const {
    // The first threshold below the fraction decides, so the order of SmokeRates matters: a low
    // threshold placed early would hide the higher ones after it. The comparison is strict, and a
    // fraction equal to a threshold moves on to the next entry.
    for (const auto& [above, state] : SmokeRates) {
        if (fraction > above) return state;
    }
    // A fraction that rounds to 0 keeps whatever smoke there was.
    return currentSmokeState;
}

void VehicleStatus::UpdateSmokeState() {
    engine::GameObject* point = SmokePoint.Get();
    if (point == nullptr) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // Hits that leave the state unchanged stop here, so the running effect is not restarted.
    if (state == currentSmokeState) return;
    currentSmokeState = state;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (currentSmoke) {
        previousSmoke = currentSmoke;
        if (!currentSmokeParticleSystems.empty()) {
            fadingSmokes.push_back(previousSmoke);
            // The old smoke lingers while the new one already plays. It is also listed in
            // fadingSmokes, so that ClearSmokesNow can return it if the routine does not get to
            // finish.
            StartRoutine(ClearSmoke(previousSmoke, currentSmokeParticleSystems));
        }
    }
    currentSmoke.Reset();
    currentSmokeParticleSystems.clear();
    const Smoke* entry = nullptr;
    for (const Smoke& smoke : CarSmokes) {
        if (smoke.SmokeState == state) {
            entry = &smoke;
            break;
        }
    }
    // The state is already recorded by now, so one without an effect simply shows no smoke until
    // the state changes again.
    if (entry == nullptr || !entry->SmokeParticle.IsSet() || pools == nullptr) return;
    engine::GameObject& smoke = pools->GetFromPool(entry->SmokeParticle);
    smoke.GetTransform().SetParent(&point->GetTransform(), false);
    // Pooled effects may still carry the offsets of an earlier use, so the local pose is zeroed
    // under the smoke point.
    smoke.GetTransform().SetLocalPosition({0, 0, 0});
    smoke.GetTransform().SetLocalEulerAngles({0, 0, 0});
    currentSmoke.Reset(&smoke);
    for (engine::ParticleSystem* system : smoke.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        currentSmokeParticleSystems.emplace_back(system);
        system->Play();
    }
}

// Both arguments are taken by value: the routine outlives the call, and UpdateSmokeState clears
// its own list of particle systems right after starting it.
engine::Routine VehicleStatus::ClearSmoke(engine::Ref<engine::GameObject> smoke,
                                          std::vector<engine::Ref<engine::ParticleSystem>> systems) {
    co_await engine::WaitForSeconds{2};
    // The smoke leaves the list before it goes back, so ClearSmokesNow cannot return it a second
    // time.
    std::erase(fadingSmokes, smoke);
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(smoke.Get());
    for (const auto& system : systems) {
        if (engine::ParticleSystem* s = system.Get()) s->Stop();
    }
}

void VehicleStatus::ClearSmokesNow() {
    core::PoolManager* pools = core::PoolManager::Instance();
    for (const auto& smoke : fadingSmokes) {
        if (pools != nullptr) pools->ReturnToPool(smoke.Get());
    }
    fadingSmokes.clear();
}

// ---- Hits ----

void VehicleStatus::OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
                          engine::Vector3 hitVector, float defenceReduction) {
    // The player's seat passes its hits to the car: the kill of the driver while the car dies
    // would come back here and start the death again.
    if (dying) return;
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    // This is read before the damage is applied, so it describes who sat in the car at the moment
    // of the hit even if the hit changes that.
    const bool playerInside = interactions != nullptr && interactions->inVehicle && rootDrivableVehicle &&
                              interactions->LastDrivableVehicle.Get() == rootDrivableVehicle.Get();
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (playerInside) {
        const player::Player* body = interactions->Player();
        // With a transformer player inside, the damage still counts, but the smoke is not
        // refreshed and the car does not ignite from this hit.
        if (body != nullptr && body->IsTransformer) return;
        UpdateSmokeState();
        if (currentSmokeState == SmokeState::Critical) IgniteCar();
        return;
    }
    UpdateSmokeState();
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
    // Reached only when the player is not in this car, so hits on the player's own vehicle do not
    // touch relations. Burning passes a null owner and does not count as the player's attack
    // either.
    if (dynamic_cast<player::Player*>(owner) != nullptr) WorsenRelations();
}

void VehicleStatus::SpecifficEffect(engine::Vector3 hitPos) {
    if (player::SparksHitEffect* sparks = player::SparksHitEffect::Instance()) sparks->Emit(hitPos);
}

void VehicleStatus::WorsenRelations() {
    const DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    city::DriverStatus* driver = vehicle != nullptr ? vehicle->CurrentDriver.Get() : nullptr;
    // Relations suffer through the driver; hitting an empty car changes nothing.
    if (driver == nullptr || !city::FactionsManager::InstanceExists()) return;
    city::FactionsManager::Instance().PlayerAttackHuman(driver);
}

// ---- Fire ----

void VehicleStatus::IgniteCar() {
    if (!GetGameObject().ActiveInHierarchy() || burned) return;
    // Set before the routine starts: its hits come back through OnHit and call IgniteCar again
    // while the smoke is Critical, and the flag turns those calls away.
    burned = true;
    if (DrivableVehicle* vehicle = rootDrivableVehicle.Get()) {
        if (auto* brain = vehicle->GetGameObject().GetComponentInChildren<VehicleController>()) brain->DisableEngine();
    }
    burning = StartRoutine(CarBurned());
}

engine::Routine VehicleStatus::CarBurned() {
    // The loop has no end of its own; Repair stops it through the burning handle. The first hit
    // comes before the first wait, so after 3 seconds four hits have passed 40 damage to OnHit.
    while (true) {
        OnHit(player::DamageType::Instant, nullptr, 10, GetTransform().Position(), GetTransform().Up(), 0);
        co_await engine::WaitForSeconds{1};
    }
}

void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    // The health must change first, since the smoke state is computed from it.
    UpdateSmokeState();
    // The engine is switched on again only if the fire had switched it off, so burned is tested
    // here and cleared at the end.
    if (burned) {
        if (DrivableVehicle* vehicle = rootDrivableVehicle.Get()) {
            if (auto* brain = vehicle->GetGameObject().GetComponentInChildren<VehicleController>())
                brain->EnableEngine();
        }
    }
    // Any repair puts the fire out, whatever the smoke says; a smoke it replaced still fades.
    if (burning) StopRoutine(burning);
    burning = {};
    burned = false;
}

// ---- Camera ----

void VehicleStatus::SetCameraIgnoreCollision() {
    // Old markers go first, so a repeated call does not stack a second set on the same objects.
    RemoveCameraIgnoreCollision();
    ignoreCollisionsInstance.emplace_back(&GetGameObject().AddComponent<camera_controls::IgnoreCollision>());
    for (const auto& collider : AdditionalColliders) {
        if (engine::Collider* c = collider.Get()) {
            ignoreCollisionsInstance.emplace_back(&c->GetGameObject().AddComponent<camera_controls::IgnoreCollision>());
        }
    }
    DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    if (vehicle == nullptr) vehicle = GetGameObject().GetComponentInParent<DrivableVehicle>();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (vehicle != nullptr && pools != nullptr) {
        engine::Ref<VehicleStatus> self(this);
        // The markers are added at run time and would otherwise stay on the car while it waits in
        // the pool.
        pools->AddBeforeReturnEvent(vehicle, core::PoolEvent([self](engine::GameObject&) {
                                        if (VehicleStatus* status = self.Get()) status->RemoveCameraIgnoreCollision();
                                    }));
    }
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const auto& marker : ignoreCollisionsInstance) {
        // A marker may already be gone with its object; its reference is then empty and is
        // skipped.
        if (camera_controls::IgnoreCollision* m = marker.Get()) engine::Destroy(m);
    }
    ignoreCollisionsInstance.clear();
}

// ---- Death ----

void VehicleStatus::OnDie() {
    OnDieAction(false);
}

void VehicleStatus::OnDieAction(bool notDie) {
    (void)notDie;
    dying = true;
    // Clears dying on every way out of the function, including the early returns below; a flag
    // left set would make OnHit ignore all later damage.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{dying};
    DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    if (city::DriverStatus* driver = vehicle != nullptr ? vehicle->CurrentDriver.Get() : nullptr) {
        // The driver takes over the car's last attacker before dying, so both deaths name the same
        // one.
        driver->LastHitOwner = LastHitOwner;
        player::HitEntity* attacker = LastHitOwner.Get();
        // The crime and the achievement count only when the player is the last attacker and a
        // driver sits in the car.
        if (dynamic_cast<player::Player*>(attacker) != nullptr) {
            if (city::FactionsManager::InstanceExists()) city::FactionsManager::Instance().CommitedACrime();
            if (items_shop::AchievementManager* achievements = items_shop::AchievementManager::Instance()) {
                achievements->AddAchievementProgress(items_shop::EAchievement::DestroyCar, 1, true);
            }
        }
        driver->Die(attacker);
    }
    HitEntity::OnDie();
    // Without both a wreck and an explosion template the car is not replaced, and it stays where
    // it is.
    if (!DestroyReplace.IsSet() || !Explosion.IsSet()) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    // The reference is read again because the driver's death and the base class have run since the
    // first read.
    vehicle = rootDrivableVehicle.Get();
    if (pools == nullptr || vehicle == nullptr) return;
    const engine::Transform& at = vehicle->GetTransform();

    engine::GameObject& wreck = pools->GetFromPool(DestroyReplace, at.Position() + DestroyOffset, at.Rotation());
    if (auto* body = wreck.GetComponent<engine::Rigidbody>()) {
        engine::Random& random = engine::World::Current().random;
        body->AddForce(engine::Vector3(0, 1, 0) * DeadVelocity);
        // The push grows with the last hit's damage and comes on top of the upward force; the
        // torque below is drawn for each axis between -DeadVelocity and DeadVelocity.
        body->AddForce(LastHitVector * LastDamage);
        body->AddTorque({random.Range(-DeadVelocity, DeadVelocity), random.Range(-DeadVelocity, DeadVelocity),
                         random.Range(-DeadVelocity, DeadVelocity)});
    }
    destroyedObject.Reset(&wreck);
    // A wreck with its own DestroyedCar handles its delayed removal; any other is returned by the
    // pool after the same ReplacementDestroyTime.
    if (auto* destroyed = wreck.GetComponent<DestroyedCar>()) {
        destroyed->Init();
        destroyed->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pools->ReturnToPoolWithDelay(&wreck, ReplacementDestroyTime);
    }

    if (auto* blast = pools->GetFromPool<core::Explosion>(Explosion, at.Position(), engine::Quaternion(1, 0, 0, 0))) {
        blast->Init(LastHitOwner.Get(), {&wreck, &GetGameObject()});
    }
    // This comes last because the wreck and the blast are placed from the vehicle's transform, and
    // the call may send that vehicle back to the pool.
    DeInitOnExplosion();
}

void VehicleStatus::DeInitOnExplosion() {
    DrivableVehicle* vehicle = rootDrivableVehicle.Get();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (vehicle == nullptr || pools == nullptr) return;
    // GetOut and DeInit run between here and the return to the pool, so the vehicle is held by a
    // reference that is tested again at the end.
    engine::Ref<DrivableVehicle> kept(vehicle);
    vehicle->GetOut();
    vehicle->DeInit();
    // Only a shown interior: the vehicle's record copy stays switched off beneath it.
    if (auto* interior = vehicle->GetGameObject().GetComponentInChildren<CarSpecific>()) pools->ReturnToPool(interior);
    pools->ReturnToPool(currentSmoke.Get());
    // A player's body still under the vehicle has to be detached before the return below, or it
    // would go into the pool along with the car.
    if (auto* body = vehicle->GetGameObject().GetComponentInChildren<player::Player>(true)) {
        const engine::Transform& t = vehicle->GetTransform();
        engine::Transform* top = t.Parent() != nullptr ? &t.Parent()->Root() : nullptr;
        body->GetTransform().SetParent(top, true);
        // The body is set one unit to the vehicle's left: a car at (10, 0, 5) whose right is (1,
        // 0, 0) puts it at (9, 0, 5). The force on the ragdoll further down points the same way
        // for a positive CorpseVelocityPower, away from the car.
        body->GetTransform().SetPosition(t.Position() - t.Right());
        body->Die();
        if (!body->IsTransformer) {
            // The ragdoll is asked for only after Die, and a missing one just means that no push
            // is given.
            if (engine::GameObject* ragdoll = body->GetCurrentRagdoll()) {
                for (engine::Rigidbody* part : ragdoll->GetComponentsInChildren<engine::Rigidbody>(true)) {
                    part->AddForce(t.Right() * -CorpseVelocityPower);
                }
            }
        }
        if (player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance()) {
            interactions->ResetGetInOutButtons();
        }
    }
    if (DrivableVehicle* still = kept.Get()) pools->ReturnToPool(&still->GetGameObject());
}

}  // namespace game::vehicles
