/*
 * Maps pointer down and up on a trigger to the down and up state of one named button, and logs
 * each press. All wiring happens in Awake.
 */
#include "camera_controls/input/shoot_rope.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "missions/extra/transformer_log_helpler.h"
#include "services/analytics/fir_helper.h"

namespace game::camera_controls {
namespace {
// Press and release must use the same name, or the button would stay down.
constexpr const char* kShootRope = "ShootRope";
}

void ShootRope::Awake() {
    if (!eventTrigger) eventTrigger = GetGameObject().GetComponent<engine::EventTrigger>();
    if (!buttonHandler) buttonHandler = GetGameObject().GetComponent<camera_controls::ButtonHandler>();
    if (!eventTrigger || !buttonHandler) {
        engine::Log::Error("ShootRope needs its event trigger and button handler");
        // Returns before any join, so without both components the control does nothing.
        return;
    }
    // The callbacks capture this copy and not the component, so a buttonHandler assigned after
    // Awake has no effect on them.
    engine::Ref<camera_controls::ButtonHandler> handler = buttonHandler;
    pressJoin_ = eventTrigger->Join(engine::EventTriggerType::PointerDown, [handler](engine::BaseEventData&) {
        if (!handler) return;
        handler->SetDownState(kShootRope);
        services::FIRhelper::logEvent("click_rope_shooter");
        missions::TransformerLogHelpler::UseRopeShooter();
    });
    releaseJoin_ = eventTrigger->Join(engine::EventTriggerType::PointerUp, [handler](engine::BaseEventData&) {
        if (handler) handler->SetUpState(kShootRope);
    });
}

}  // namespace game::camera_controls
