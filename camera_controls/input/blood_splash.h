#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"

namespace game::camera_controls {

// The red damage overlay: a fading flash on a hit and a slow swing while badly hurt. Alpha
// values are on a 0..255 scale, times in seconds.
class BloodSplash : public engine::Behaviour {
public:
    explicit BloodSplash(engine::GameObject& owner) : Behaviour(owner) {}

    // Flashes at startValue and fades to nothing over hurtTime.
    void Hurt();
    // Swings between upperValue and lowerValue until RemoveInjured or Restore.
    void Injured();
    // Ends the swing and fades from the current alpha to nothing over loopTime.
    void RemoveInjured();
    // Ends the swing and clears the overlay at once.
    void Restore();
    bool BeingInjured() const { return beingInjured; }

    engine::Ref<engine::Image> img;
    float startValue = 0;
    float hurtTime = 0;
    float upperValue = 0;
    float lowerValue = 0;
    float loopTime = 0;

private:
    engine::Routine HurtRoutine();
    engine::Routine InjuredRoutine();
    engine::Routine RemoveInjuredRoutine();
    void SetAlpha(float alpha);
    float Alpha() const;

    bool beingInjured = false;
};

}  // namespace game::camera_controls
