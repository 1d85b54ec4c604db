/*
 * An enemy's blast plays its sound and effect, sets off the explosion with the owner as its first
 * argument, then deals the owner a hit worth its full health. A flag lets this run once until
 * Initialize clears it.
 */
#include "combat/weapons/zombie_explosion.h"

#include <vector>

#include "core/world/explosion.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "player/body/hit_entity.h"
#include "vocabulary/player/damage_type.h"

namespace game::combat {

void ZombieExplosion::TriggerExplode() {
    if (isExplosed) return;
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
    // Set before the blast and the owner's hit, so a call that comes back here from either one
    // stops at the guard.
    isExplosed = true;
    if (engine::ParticleSystem* effect = fx.Get()) effect->Play();
    player::HitEntity* self = owner.Get();
    if (core::Explosion* blast = explosion.Get()) {
        blast->Init(self, explosionDamage, explosionRanage, explosionForce, std::vector<engine::GameObject*>{});
    }
    // Its own fatal hit lands where it stands.
    if (self != nullptr)
        self->OnHit(player::DamageType::Instant, self, self->Health.Max, self->GetTransform().Position(), {0, 0, 0}, 0);
}

}  // namespace game::combat
