#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

// What a UI event carries; handlers may mark it used.
struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
};

// One pointer (a finger or a mouse button) as the event system tracks it. It lives only while
// the pointer is down: a widget that follows a finger keeps pointerId and asks
// EventSystem::GetPointer each frame, which answers null once the finger is gone.
struct PointerEventData : BaseEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};  // since the previous frame
    Vector2 pressPosition{0, 0};
    // The topmost object under the pointer this frame.
    Ref<GameObject> pointerCurrentRaycast;
    // The object the pointer is over (entered).
    Ref<GameObject> pointerEnter;
    // The object that took the press, and the object hit when pressing.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    // The object that takes drag events.
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool pressed = false;
    int clickCount = 0;
};

}  // namespace engine
