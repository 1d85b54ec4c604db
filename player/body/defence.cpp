/*
 * Keeps a defence multiplier per damage type and combines whole sets of them. Writes go through
 * SetValue, which clamps to the current limits, so Set and Add update the limits before the
 * values.
 */
#include "player/body/defence.h"

#include <algorithm>

namespace game::player {

// Just remembers the size; SetValue reserves it on the first insertion.
void Defence::Init(int capacity) {
    capacity_ = capacity;
}

float Defence::GetValue(DamageType type) const {
    // A type without an entry counts as 0.
    float value = 0;
    for (const auto& entry : defencePrimitives) {
        if (entry.DamageType == type) value = entry.DefenceMultiplier;
    }
    return value;
}

void Defence::SetValue(DamageType type, float defValue) {
    // Limits set the wrong way round would make the clamp undefined; the lower one wins.
    defValue = std::max(std::min(defValue, MaxLimit), MinLimit);
    for (auto& entry : defencePrimitives) {
        if (entry.DamageType == type) {
            entry.DefenceMultiplier = defValue;
            return;
        }
    }
    if (capacity_ > 0 && defencePrimitives.capacity() == 0) defencePrimitives.reserve(static_cast<size_t>(capacity_));
    defencePrimitives.emplace_back(type, defValue);
}

void Defence::Set(const Defence& other) {
    // Entries of types that other lacks are kept.
    MinLimit = other.MinLimit;
    MaxLimit = other.MaxLimit;
    for (const auto& entry : std::vector<DefencePrimitive>(other.defencePrimitives))
        SetValue(entry.DamageType, entry.DefenceMultiplier);
}

void Defence::Add(const Defence& other) {
    // With limits 0 to 0.5 and 0 to 0.25, the maximum becomes 0.75, so 0.4 + 0.2 stays 0.6 instead
    // of being cut to 0.5.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto& entry : std::vector<DefencePrimitive>(other.defencePrimitives)) {
        SetValue(entry.DamageType, GetValue(entry.DamageType) + entry.DefenceMultiplier);
    }
}

void Defence::Sub(const Defence& other) {
    // The limits grow here as in Add: existing defences were balanced with it.
    MinLimit += other.MinLimit;
    MaxLimit += other.MaxLimit;
    for (const auto& entry : std::vector<DefencePrimitive>(other.defencePrimitives)) {
        // A type found just in other starts from 0, so 0 - 0.2 gives -0.2, which is then clamped.
        SetValue(entry.DamageType, GetValue(entry.DamageType) - entry.DefenceMultiplier);
    }
}

Defence Defence::operator+(const Defence& other) const {
    Defence result;
    result.Set(*this);
    result.Add(other);
    return result;
}

Defence Defence::operator-(const Defence& other) const {
    Defence result;
    result.Set(*this);
    result.Sub(other);
    return result;
}

Defence Defence::operator*(float k) const {
    Defence result;
    result.Set(*this);
    for (const auto& entry : std::vector<DefencePrimitive>(result.defencePrimitives)) {
        // Limits are not scaled: under a maximum of 0.5, 0.3 * 2 ends as 0.5.
        result.SetValue(entry.DamageType, entry.DefenceMultiplier * k);
    }
    return result;
}

}  // namespace game::player
