/*
 * Keeps a stat as the whole number a bar shows and redraws through the subclass, both at a new
 * value and, when enabled, on a timer.
 */
#include "player/progress/character_stat_display.h"

#include <algorithm>
#include <cmath>

namespace game::player {

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // The maximum goes first, because SetCurrent clamps to it.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    // 57.9 shows as 57.
    float whole = std::trunc(value);
    if (max > 0) whole = std::clamp(whole, 0.0f, max);
    current = whole;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0) max = value;
}

void CharacterStatDisplay::Awake() {
    if (DoSlowUpdate) {
        slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { UpdateDisplayValue(); }, SlowUpdateRate);
    }
}

void CharacterStatDisplay::Update() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

}  // namespace game::player
