#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/types.h"
#include "engine/ui/event_handlers.h"

namespace game::minigame {

// The mini-game's look area: while held, delta is the drag of the last frame in pixels.
class TouchPad : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using Behaviour::Behaviour;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Zero motion; the press stays.
    void ResetTouchPad();

    engine::Vector2 direction{0, 0};
    engine::Vector2 delta{0, 0};
    bool isDragging = false;
    engine::Vector2 center{0, 0};
    int pid = -1;
    // The press (true) and release (false), which hold the player's look.
    engine::Event<bool> onPressed;

protected:
    void Update() override;
};

}  // namespace game::minigame
