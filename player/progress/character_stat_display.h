#pragma once

#include <memory>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"

namespace game::player {

// The base of the bars that show a stat: holds the whole number shown and its maximum, and can
// redraw itself on a slow timer.
class CharacterStatDisplay : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes max when positive, shows the whole part of current (within 0..max), redraws.
    void Setup(float max, float current);
    // Shows the whole part of value (within 0..max when max is positive), redraws.
    void SetCurrent(float value);
    // Takes value as the maximum when positive.
    void SetMax(float value);
    // Redraws the bar.
    virtual void UpdateDisplayValue() = 0;
    // The shown value changed by amount (a bar may blink).
    virtual void OnChanged(float amount) = 0;

    float Current() const { return current; }
    float Max() const { return max; }

    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;

protected:
    // Makes the refresh timer when DoSlowUpdate.
    void Awake() override;
    // Ticks the refresh timer.
    void Update() override;

    float current = 0;
    float max = 100;

private:
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::player
