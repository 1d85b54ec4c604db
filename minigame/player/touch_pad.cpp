/*
 * Turns the finger that pressed the area into a drag per frame: the press stores its id and
 * position, the update looks that finger up among the touches, and the release zeroes the motion.
 */
#include "minigame/player/touch_pad.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_event_data.h"

namespace game::minigame {

void TouchPad::OnPointerDown(engine::PointerEventData& data) {
    isDragging = true;
    center = data.position;
    pid = data.pointerId;
    engine::Log::Info(fmt::format("aaaaaaa={}", pid));
    onPressed.Invoke(true);
}

void TouchPad::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    ResetTouchPad();
    onPressed.Invoke(false);
}

void TouchPad::ResetTouchPad() {
    delta = {0, 0};
    direction = {0, 0};
}

void TouchPad::Update() {
    if (engine::Input::TouchCount() == 0 || !isDragging) return;
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (touch.fingerId != pid) continue;
        delta = touch.position - center;
        direction = glm::length(delta) > 0.00001f ? glm::normalize(delta) : engine::Vector2(0, 0);
        // The next frame measures from here: a finger at x 100, 104, then 110 gives 4, then 6.
        center = touch.position;
        return;
    }
    // The pressed finger is no longer among the touches, so the drag ends without an onPressed
    // event.
    isDragging = false;
    ResetTouchPad();
}

}  // namespace game::minigame
