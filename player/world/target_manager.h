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
// target the body and the camera read; the search and the shot casts come with the weapons.)
class TargetManager : public engine::Behaviour {
public:
    static constexpr const char* AutoAimKey = "AutoAim";

    using Behaviour::Behaviour;

    // The manager set at creation; null before.
    static TargetManager* Instance();

    // Auto-aim from the profile, defaulting to the remote setting "cf_auto_aim" = 1.
    void LoadAutoAim();
    // The target's aim offset in world axes (x along its right, y its up, z its forward); zero
    // without a target. The camera looks at the target's aim point through it.
    engine::Vector3 TargetLocalOffset() const;

    int32_t AimingLayerMask = 0;
    int32_t ShootingLayerMask = 0;
    bool HideCrosshair = false;
    bool UseAutoAim = false;
    bool MoveCrosshair = true;
    bool ColorCrosshair = true;
    engine::Ref<engine::Transform> AutoAimTarget;
    // The target's aim offset in the target's own axes.
    engine::Vector3 autoAimOffset{0, 0, 0};

protected:
    void Awake() override;
};

}  // namespace game::player
