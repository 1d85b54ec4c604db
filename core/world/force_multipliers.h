#pragma once

namespace game::player {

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
