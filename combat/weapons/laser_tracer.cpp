/*
 * Draws a short-lived jagged line for the shots of the ranged weapon found on the same object. The
 * weapon's after-attack event leads through ShootLaser to LineFromMuzzle, which reads the last hit
 * position and direction from the weapon, so both must be up to date when the event fires. One
 * pooled line renderer is held in currentLaser and redrawn shot after shot. Update empties it once
 * the time is up, and OnDisable hands it back.
 */
#include "combat/weapons/laser_tracer.h"

#include <cmath>

#include "combat/weapons/ranged_weapon.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"

namespace game::combat {

void LaserTracer::Awake() {
    currentRangedWeapon.Reset(GetGameObject().GetComponent<RangedWeapon>());
    if (RangedWeapon* weapon = currentRangedWeapon.Get()) {
        afterAttack = weapon->AfterAttackEvent.Join([this](Weapon& w) { AttackEvent(w); });
    }
}

void LaserTracer::AttackEvent(Weapon&) {
    ShootLaser();
    // A new shot restarts the lifetime, so with shots closer together than LifeTime the line stays
    // visible and just changes shape.
    lastLaserTime = engine::Time::ScaledTime();
}

void LaserTracer::ShootLaser() {
    RangedWeapon* weapon = currentRangedWeapon.Get();
    if (!IsActiveAndEnabled() || weapon == nullptr) return;
    LineFromMuzzle(weapon->Muzzle.Get(), currentLaser);
}

void LaserTracer::LineFromMuzzle(engine::Transform* muzzle, engine::Ref<engine::LineRenderer>& beam) {
    const RangedWeapon* weapon = currentRangedWeapon.Get();
    if (weapon == nullptr || muzzle == nullptr) return;
    if (engine::ParticleSystem* effect = fx.Get()) effect->Play();
    const engine::Vector3 last = weapon->LastHitDirectionVector;
    const float lastLength = engine::Magnitude(last);
    // A direction too short to normalise becomes zero instead of being divided by almost nothing;
    // the points then gather at the muzzle.
    const engine::Vector3 direction = lastLength < 0.00001f ? engine::Vector3(0, 0, 0) : last / lastLength;
    if (!beam) {
        core::PoolManager* pools = core::PoolManager::Instance();
        if (pools == nullptr || !LaserPrefab.IsSet()) return;
        beam.Reset(pools->GetFromPool(LaserPrefab).GetComponent<engine::LineRenderer>());
        if (!beam) return;
    }
    const engine::Vector3 start = muzzle->Position();
    // A hit position at the world origin counts as no hit, and the beam then runs 100 units.
    const float length = engine::SqrMagnitude(weapon->LastHitPosition) < 1e-10f
                             ? 100.0f
                             : engine::Distance(start, weapon->LastHitPosition);
    // A segment length of 0 or less would never end the points: the beam is then straight.
    const int inner = SegmentLength > 0 ? static_cast<int>(std::ceil(length / SegmentLength)) - 1 : 0;
    // With length 12 and segments of 5, ceil(2.4) - 1 gives 2 inner points, at 5 and 10, and 4
    // points in all. Length 10 gives 1, so no inner point falls on the end. Length 0 gives -1,
    // raised to 0 here.
    const int between = inner > 0 ? inner : 0;
    engine::LineRenderer& line = *beam;
    line.SetPositionCount(between + 2);
    line.SetPosition(0, start);
    engine::Random& random = engine::World::Current().random;
    const engine::Vector3 right = muzzle->Right();
    const engine::Vector3 up = muzzle->Up();
    for (int f = 1; f <= between; ++f) {
        const float along = static_cast<float>(f) * SegmentLength;
        // Scatter moves the inner points sideways along the muzzle's axes; the two ends stay
        // exact.
        const float x = random.Range(-LaserScatter, LaserScatter);
        const float y = random.Range(-LaserScatter, LaserScatter);
        line.SetPosition(f, start + direction * along + right * x + up * y);
    }
    line.SetPosition(between + 1, start + direction * length);
}

void LaserTracer::ReleaseBeam(engine::Ref<engine::LineRenderer>& beam) {
    engine::LineRenderer* line = beam.Get();
    if (line == nullptr) return;
    // The points go before the return, so the next user of this pooled line does not start with an
    // old beam.
    line->SetPositionCount(0);
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&line->GetGameObject());
    beam.Reset();
}

void LaserTracer::Update() {
    engine::LineRenderer* line = currentLaser.Get();
    // The renderer is kept while empty, ready for the next shot.
    if (line != nullptr && engine::Time::ScaledTime() > lastLaserTime + LifeTime) line->SetPositionCount(0);
}

void LaserTracer::OnDisable() {
    ReleaseBeam(currentLaser);
}

}  // namespace game::combat
