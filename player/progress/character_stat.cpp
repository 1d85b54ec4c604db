/*
 * Changes a bounded value and pushes it to the bound display. Change, SetAmount and Set refresh
 * the bar at once; DoFixedUpdate adds a small share per physics step and leaves the redraw mostly
 * to a timer, which is made on the first regenerating step.
 */
#include "player/progress/character_stat.h"

#include <algorithm>

#include "engine/time/time.h"

namespace game::player {

// The timer is not copied: its callback holds this, so a copied one would refresh the other stat.
// The bar is shared.
CharacterStat::CharacterStat(const CharacterStat& other)
    : Name(other.Name),
      Max(other.Max),
      Current(other.Current),
      RegenPerSecond(other.RegenPerSecond),
      StatDisplay(other.StatDisplay) {}

CharacterStat& CharacterStat::operator=(const CharacterStat& other) {
    if (this == &other) return *this;
    Name = other.Name;
    Max = other.Max;
    Current = other.Current;
    RegenPerSecond = other.RegenPerSecond;
    StatDisplay = other.StatDisplay;
    regenModifier = 0;
    slowUpdateProc.reset();
    return *this;
}

void CharacterStat::Change(float amount) {
    // std::clamp needs ordered bounds, so a negative Max counts as 0. From 90 of 100, adding 25
    // gives 100, yet the bar is told 25.
    Current = std::clamp(Current + amount, 0.0f, std::max(Max, 0.0f));
    UpdateDisplay();
    if (CharacterStatDisplay* display = StatDisplay.Get()) display->OnChanged(amount);
}

void CharacterStat::SetAmount(float amount) {
    Current = std::clamp(Current + amount, 0.0f, std::max(Max, 0.0f));
    UpdateDisplay();
}

void CharacterStat::Set(float value) {
    Current = std::clamp(value, 0.0f, std::max(Max, 0.0f));
    UpdateDisplay();
}

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    Current = std::min(current, Max);
    if (CharacterStatDisplay* display = StatDisplay.Get()) display->Setup(Max, Current);
}

// At 5 per second and a step of 0.02 s this is 0.1.
float CharacterStat::RegenModifier() const {
    return RegenPerSecond * engine::Time::FixedDeltaTime();
}

void CharacterStat::DoFixedUpdate() {
    // Follows every change of the rate: upgrades set it again.
    regenModifier = RegenModifier();
    if (regenModifier == 0) return;
    if (!slowUpdateProc)
        slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { UpdateDisplay(); }, SlowUpdatePeriod);
    // Trims what the last step added beyond Max.
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += regenModifier;
    slowUpdateProc->ProceedOnFixedUpdate();
    // The step that fills the stat shows it full; the timer's next refresh may never come.
    if (Current >= Max) UpdateDisplay();
}

void CharacterStat::UpdateDisplay() {
    if (CharacterStatDisplay* display = StatDisplay.Get()) display->SetCurrent(Current);
}

}  // namespace game::player
