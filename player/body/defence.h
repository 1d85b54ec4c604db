#pragma once

#include <vector>

#include "vocabulary/player/damage_type.h"

namespace game::player {

// Multipliers per damage type, each the fraction of damage it removes (0 none, 1 all), kept
// within [MinLimit, MaxLimit].
class Defence {
public:
    struct DefencePrimitive {
        DefencePrimitive() = default;
        DefencePrimitive(player::DamageType damageType, float defenceMultiplier)
            : DamageType(damageType), DefenceMultiplier(defenceMultiplier) {}
        player::DamageType DamageType = player::DamageType::Instant;
        float DefenceMultiplier = 0;
    };

    // Reserves room for capacity entries (taken with the first entry: most bodies never get one).
    void Init(int capacity);
    // The multiplier of the last entry of the type, 0 when none.
    float GetValue(DamageType type) const;
    // Clamps to the limits and writes the first entry of the type (appends one when none).
    void SetValue(DamageType type, float defValue);
    // Copies the other's limits, then its entries (own entries of other types stay).
    void Set(const Defence& other);
    // Adds the other's limits, then each of its multipliers.
    void Add(const Defence& other);
    // Adds the other's limits (they are added here too), then subtracts each of its multipliers.
    void Sub(const Defence& other);

    Defence operator+(const Defence& other) const;
    Defence operator-(const Defence& other) const;
    Defence operator*(float k) const;

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0;
    float MaxLimit = 1;

private:
    int capacity_ = 0;
};

}  // namespace game::player
