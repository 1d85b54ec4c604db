#pragma once

#include "engine/input/input_state.h"

namespace engine {

// The current World's touches, mouse and keys, read the way game code reads them.
class Input {
public:
    static int TouchCount() { return InputState::Current().TouchCount(); }
    static const Touch& GetTouch(int index) { return InputState::Current().GetTouch(index); }
    static Vector2 MousePosition() { return InputState::Current().MousePosition(); }
    static bool GetMouseButton(int button) { return InputState::Current().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return InputState::Current().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return InputState::Current().GetMouseButtonUp(button); }
    static bool GetKey(KeyCode key) { return InputState::Current().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return InputState::Current().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return InputState::Current().GetKeyUp(key); }
    // Debug keys answer only in development builds.
    static bool GetDebugKeyDown(KeyCode key) { return InputState::Current().GetDebugKeyDown(key); }
};

}  // namespace engine
