#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/math/types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during the current frame; positions in screen pixels from the
// bottom-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// A pointer as the UI sees it in a frame: a finger or a mouse button.
struct PointerSample {
    int pointerId = 0;  // finger id, or -1 / -2 / -3 for the left, right and middle mouse button
    Vector2 position{0, 0};
    Vector2 delta{0, 0};
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool held = false;
};

// Touches, the mouse and the keyboard, fed by the platform (or tests and the bot) and frozen
// into a frame's state at the start of each frame. A finger that goes down and up before a
// frame shows Began in that frame and Ended in the next, so nothing is lost.
class InputState : public WorldModule {
public:
    explicit InputState(World& world);
    ~InputState() override;

    // The current World's input.
    static InputState& Current();

    // Touches of this frame.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }

    // The mouse.
    Vector2 MousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    // Keys. The back key of a phone arrives as Escape.
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool BackKeyDown() const { return GetKeyDown(KeyCode::Escape); }
    // A debug key: answers only in development builds, never in a shipped one.
    bool GetDebugKeyDown(KeyCode key) const { return world_.DevelopmentBuild() && GetKeyDown(key); }
    // The World's build flag (see WorldOptions::developmentBuild).
    bool DevelopmentBuild() const { return world_.DevelopmentBuild(); }
    void SetDevelopmentBuild(bool development) { world_.SetDevelopmentBuild(development); }

    // Pointers of this frame for the UI: fingers first in id order, then mouse buttons.
    const std::vector<PointerSample>& Pointers() const { return pointers_; }

    // Feeding: queued and applied at the start of the next frame, in the order given.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId);
    void TouchCancel(int fingerId);
    void SetMousePosition(Vector2 position);
    void MouseButtonDown(int button);
    void MouseButtonUp(int button);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);

private:
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };
    struct Pending {
        Kind kind;
        int id;
        Vector2 position;
    };
    struct Finger {
        Touch touch;
        Vector2 previous{0, 0};
        bool began = false;
        bool endQueued = false;
        bool canceled = false;
        bool ended = false;
    };
    struct Edge {
        bool held = false;
        int64_t downFrame = -5;
        int64_t upFrame = -5;
    };

    void BeginFrame();
    void Apply(const Pending& p);
    Finger* FindFinger(int id);
    void BuildFrameState(const std::array<Vector2, 3>& mouseBefore);

    World& world_;
    uint64_t hook_ = 0;
    std::vector<Pending> pending_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::vector<PointerSample> pointers_;
    Vector2 mousePosition_{0, 0};
    Vector2 mouseFramePosition_{0, 0};
    std::array<Edge, 3> mouse_{};
    std::array<Edge, static_cast<size_t>(KeyCode::Count)> keys_{};
};

}  // namespace engine
