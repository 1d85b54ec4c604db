#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::combat {

class RangedWeapon;
class Weapon;

// On a laser weapon: after each shot a jittered beam from the muzzle to where the shot ended,
// emptied after its lifetime and returned to its pool when the weapon is put away.
class LaserTracer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The beam of the last shot.
    virtual void ShootLaser();
    void AttackEvent(Weapon& weapon);

    engine::Prefab LaserPrefab;
    float SegmentLength = 5;
    float LaserScatter = 0.2f;
    float LifeTime = 0.5f;
    engine::Ref<RangedWeapon> currentRangedWeapon;
    engine::Ref<engine::LineRenderer> currentLaser;
    float lastLaserTime = 0;
    engine::Ref<engine::ParticleSystem> fx;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Draws the weapon's last shot from the muzzle into the beam (taken from the pool when none).
    void LineFromMuzzle(engine::Transform* muzzle, engine::Ref<engine::LineRenderer>& beam);
    // The beam's points gone, back to its pool, forgotten.
    static void ReleaseBeam(engine::Ref<engine::LineRenderer>& beam);

private:
    engine::Subscription afterAttack;
};

}  // namespace game::combat
