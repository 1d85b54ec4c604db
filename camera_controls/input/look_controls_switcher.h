#pragma once

#include <string>
#include <vector>

#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/touch_pad.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace game::camera_controls {

// The fire control: while touched it swaps the look pad for the aim pad (they share the look
// axes, so the leaving one goes off first) and holds "Aim" and "Fire".
class LookControlsSwitcher : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    explicit LookControlsSwitcher(engine::GameObject& owner) : Behaviour(owner) {}

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    // Aim pad off, look pad on, aim pad reset, every name released.
    void ResertLookControlsSwitcher();

    engine::Ref<camera_controls::TouchPad> TouchPad;
    engine::Ref<camera_controls::JoyPad> JoyPad;
    engine::Ref<camera_controls::ButtonHandler> ButtonHandler;
    std::vector<std::string> InputButtons{"Aim", "Fire"};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Release(engine::PointerEventData* data);
};

}  // namespace game::camera_controls
