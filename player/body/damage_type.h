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

// Push multipliers by the kind of object struck (super kick, explosions, skills).
struct ForceMultipliers {
    float none = 1.5f;
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;
    float hevyVehicle = 0.3f;
};

}  // namespace game::player
