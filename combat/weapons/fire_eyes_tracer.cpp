/*
 * Draws the second eye's beam from SecondMuzzle when the weapon is a FireEyes, and blanks it once
 * firing has stopped.
 */
#include "combat/weapons/fire_eyes_tracer.h"

#include "combat/weapons/fire_eyes.h"
#include "engine/core/game_object.h"
#include "engine/render/line_renderer.h"
#include "engine/time/time.h"

namespace game::combat {

void FireEyesTracer::ShootLaser() {
    auto* eyes = dynamic_cast<FireEyes*>(currentRangedWeapon.Get());
    if (!IsActiveAndEnabled() || eyes == nullptr) return;
    LineFromMuzzle(eyes->SecondMuzzle.Get(), secondLaser);
}

void FireEyesTracer::Update() {
    engine::LineRenderer* line = secondLaser.Get();
    const RangedWeapon* weapon = currentRangedWeapon.Get();
    // The beam stays for at least LifeTime after lastLaserTime, so it does not flicker between
    // shots.
    if (line == nullptr || weapon == nullptr || engine::Time::ScaledTime() <= lastLaserTime + LifeTime) return;
    // Zero points hide the line but keep the renderer for the next shot.
    if (weapon->IsCartridgeEmpty() || !weapon->IsShooting()) line->SetPositionCount(0);
}

void FireEyesTracer::OnDisable() {
    if (!secondLaser) return;
    LaserTracer::OnDisable();
    // The second beam goes back to its pool like the first, instead of staying taken.
    ReleaseBeam(secondLaser);
}

}  // namespace game::combat
