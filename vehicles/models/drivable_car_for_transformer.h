#pragma once

#include "vehicles/models/drivable_car.h"

namespace game::vehicles {

// The car form of the player's transformer: always enterable, no door animations, the car
// plays the seating itself, and its driver drowns in deep water.
class DrivableCarForTransformer : public DrivableCar {
public:
    static constexpr float DamagePerDrow = 10;

    using DrivableCar::DrivableCar;

    // The status keeps its health; the colour stays; the water sensor only when one is set.
    void Init() override;
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    bool IsAbleToEnter() override { return true; }

protected:
    // Below the water line the player's seat takes water damage, then the common step.
    void FixedUpdate() override;

private:
    // The water line of the transformer's car form.
    float transformerWaterDepth = -14;
};

}  // namespace game::vehicles
