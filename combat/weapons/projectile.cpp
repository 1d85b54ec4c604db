/*
 * Switches a projectile's optional trail on and off.
 */
#include "combat/weapons/projectile.h"

#include "engine/render/trail_renderer.h"

namespace game::combat {

void Projectile::ShowTrail() {
    if (engine::TrailRenderer* trail = Trail.Get()) {
        // Old points go first, or a reused projectile would show its previous flight.
        trail->Clear();
        trail->SetEnabled(true);
    }
}

void Projectile::HideTrail() {
    if (engine::TrailRenderer* trail = Trail.Get()) trail->SetEnabled(false);
}

}  // namespace game::combat
