/*
 * Both checks poll the engine's input for the current frame and treat mouse button 0 and a touch
 * alike; no state is kept between calls.
 */
#include "minigame/player/primary_pointer.h"

#include "engine/input/input.h"

namespace game::minigame {

bool PrimaryPointer::Held() {
    return engine::Input::GetMouseButton(0) || engine::Input::TouchCount() > 0;
}

bool PrimaryPointer::Down() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace game::minigame
