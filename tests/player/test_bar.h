#pragma once

#include <vector>

#include "player/progress/character_stat_display.h"

namespace game::player::testing {

// A bar that remembers what it was told.
class TestBar : public CharacterStatDisplay {
public:
    using CharacterStatDisplay::CharacterStatDisplay;
    void UpdateDisplayValue() override { ++redraws; }
    void OnChanged(float amount) override { changes.push_back(amount); }

    int redraws = 0;
    std::vector<float> changes;
};

}  // namespace game::player::testing
