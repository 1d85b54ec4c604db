#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace game::interface {

// The 3D arrow beside the player that points at the marked quest's target, swinging back and
// forth. It switches itself off when there is nothing to point at.
class DirectionArrow : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The swing's amplitude in metres.
    static constexpr float AmpValue = 0.3f;

    // The shift from the player becomes Shift + offset.
    void RefreshShift(engine::Vector3 offset) { currShift = Shift + offset; }

    engine::Vector3 Shift{0, 0, 0};
    // Radians of swing phase per physics step.
    float AnimSpeed = 0.4f;
    float animValue = 0;
    engine::Vector3 currShift{0, 0, 0};

protected:
    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace game::interface
