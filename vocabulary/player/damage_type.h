/*
 * Two zero-based enumerations: the kind of damage dealt and the effect a hit shows.
 */
#pragma once

namespace game::player {

enum class DamageType {
    Instant = 0,
    MeleeHit = 1,
    Bullet = 2,
    Explosion = 3,
    Water = 4,
    Collision = 5,
    Energy = 6,
    Skill = 7
};

enum class HitEffectType { Blood = 0, Sparks = 1 };

}  // namespace game::player
