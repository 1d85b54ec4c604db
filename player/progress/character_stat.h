#pragma once

#include <memory>
#include <string>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/ref.h"
#include "player/progress/character_stat_display.h"

namespace game::player {

// A current value with a maximum and a regeneration per second: health, armour, stamina.
class CharacterStat {
public:
    static constexpr float SlowUpdatePeriod = 1;

    CharacterStat() = default;
    CharacterStat(std::string name, float max, float regenPerSecond = 0)
        : Name(std::move(name)), Max(max), RegenPerSecond(regenPerSecond) {}
    CharacterStat(const CharacterStat& other);
    CharacterStat& operator=(const CharacterStat& other);

    // Adds amount within 0..Max; the bar is refreshed and told the change.
    void Change(float amount);
    // Adds amount within 0..Max; the bar is refreshed only.
    void SetAmount(float amount);
    // Sets the value within 0..Max.
    void Set(float value);
    // Takes max when positive, then current (at most Max); sets up the bar.
    void Setup(float current, float max);
    // Refills to Max.
    void Setup() { Setup(Max, Max); }
    // One regeneration step; the owner calls it every physics step.
    void DoFixedUpdate();
    // The regeneration of one physics step.
    float RegenModifier() const;
    // Binds a bar (null to unbind).
    void SetStatDisplay(CharacterStatDisplay* display) { StatDisplay.Reset(display); }

    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    engine::Ref<CharacterStatDisplay> StatDisplay;

private:
    void UpdateDisplay();

    float regenModifier = 0;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::player
