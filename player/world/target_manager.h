#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game::player {

// The crosshair and the auto-aim target of the player's gun. (So far the switches and the
// target the body reads; the search and the shot casts come with the weapons.)
class TargetManager : public engine::Behaviour {
public:
    static constexpr const char* AutoAimKey = "AutoAim";

    using Behaviour::Behaviour;

    // The manager set at creation; null before.
    static TargetManager* Instance();

    // Auto-aim from the profile, defaulting to the remote setting "cf_auto_aim" = 1.
    void LoadAutoAim();

    int32_t AimingLayerMask = 0;
    int32_t ShootingLayerMask = 0;
    bool HideCrosshair = false;
    bool UseAutoAim = false;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    engine::Ref<engine::Transform> AutoAimTarget;
    // The smoothed crosshair position (a screen point), where the rope aims.
    engine::Vector3 RopeAimPosition() const { return ropeAimPosition; }
    engine::Vector3 ropeAimPosition{0, 0, 0};

protected:
    void Awake() override;
};

}  // namespace game::player
