/*
 * Queues raw touch, mouse and key events and turns them into one frame's state when the World's
 * input phase runs. The feeding calls only append to pending_; BeginFrame, called by a hook, ages
 * the fingers, applies the queue in order and rebuilds the touch and pointer lists. Buttons and
 * keys keep a held flag and the frame numbers of their last press and release. The Down and Up
 * queries compare those numbers with the current frame, so nothing has to be cleared between
 * frames.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

namespace {
// After the virtual-input stamp and scripted input, before the UI reads the pointers.
constexpr int kInputOrder = -40;

// Guards each use of a caller's button number as an index into mouse_; because feeding refuses
// other numbers too, Apply can index without checking.
bool ValidButton(int button) {
    return button >= 0 && button < 3;
}
}  // namespace

InputState::InputState(World& world) : world_(world) {
    hook_ = world.AddHook(FramePhase::Input, kInputOrder, [this] { BeginFrame(); });
}

InputState::~InputState() {
    // The hook's callback captures this, so it has to go before the object does.
    world_.RemoveHook(hook_);
}

InputState& InputState::Current() {
    return World::Current().Module<InputState>();
}

bool InputState::GetMouseButton(int button) const {
    return ValidButton(button) && mouse_[button].held;
}

bool InputState::GetMouseButtonDown(int button) const {
    return ValidButton(button) && mouse_[button].downFrame == world_.time.frameCount;
}

bool InputState::GetMouseButtonUp(int button) const {
    return ValidButton(button) && mouse_[button].upFrame == world_.time.frameCount;
}

bool InputState::GetKey(KeyCode key) const {
    return keys_[static_cast<size_t>(key)].held;
}

bool InputState::GetKeyDown(KeyCode key) const {
    return keys_[static_cast<size_t>(key)].downFrame == world_.time.frameCount;
}

bool InputState::GetKeyUp(KeyCode key) const {
    return keys_[static_cast<size_t>(key)].upFrame == world_.time.frameCount;
}

void InputState::TouchDown(int fingerId, Vector2 position) {
    pending_.push_back({Kind::TouchDown, fingerId, position});
}
void InputState::TouchMove(int fingerId, Vector2 position) {
    pending_.push_back({Kind::TouchMove, fingerId, position});
}
void InputState::TouchUp(int fingerId) {
    pending_.push_back({Kind::TouchUp, fingerId, {}});
}
void InputState::TouchCancel(int fingerId) {
    pending_.push_back({Kind::TouchCancel, fingerId, {}});
}
void InputState::SetMousePosition(Vector2 position) {
    pending_.push_back({Kind::MouseMove, 0, position});
}

void InputState::MouseButtonDown(int button) {
    if (!ValidButton(button)) {
        Log::Errorf("no mouse button {}", button);
        return;
    }
    pending_.push_back({Kind::MouseDown, button, {}});
}

void InputState::MouseButtonUp(int button) {
    if (!ValidButton(button)) {
        Log::Errorf("no mouse button {}", button);
        return;
    }
    pending_.push_back({Kind::MouseUp, button, {}});
}

void InputState::KeyDown(KeyCode key) {
    pending_.push_back({Kind::KeyDown, static_cast<int>(key), {}});
}
void InputState::KeyUp(KeyCode key) {
    pending_.push_back({Kind::KeyUp, static_cast<int>(key), {}});
}

void InputState::BeginFrame() {
    // Must come before the loop below: these fingers already showed their end last frame, while
    // one the loop marks ended still has to show it in this frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
    for (Finger& f : fingers_) {
        f.previous = f.touch.position;
        f.began = false;
        if (f.endQueued) {
            f.endQueued = false;
            f.ended = true;
        }
    }
    // Taken before the queue moves the mouse, so that each button's delta is measured from where
    // the last frame left it.
    std::array<Vector2, 3> mouseBefore{mouseFramePosition_, mouseFramePosition_, mouseFramePosition_};
    std::vector<Pending> pending;
    // The swap leaves pending_ empty, and an event fed from here on waits for the next frame.
    pending.swap(pending_);
    for (const Pending& p : pending) Apply(p);
    BuildFrameState(mouseBefore);
    mouseFramePosition_ = mousePosition_;
}

void InputState::Apply(const Pending& p) {
    const int64_t frame = world_.time.frameCount;
    switch (p.kind) {
        case Kind::TouchDown: {
            // An ended finger is not found here, so its id can go down again in the same frame.
            // Both entries are then listed, and the stable sort keeps the ended one ahead of the
            // new one.
            if (FindFinger(p.id) != nullptr) {
                Log::Warningf("finger {} is already down", p.id);
                return;
            }
            Finger f;
            f.touch.fingerId = p.id;
            f.touch.position = p.position;
            f.previous = p.position;
            f.began = true;
            fingers_.push_back(f);
            std::stable_sort(fingers_.begin(), fingers_.end(),
                             [](const Finger& a, const Finger& b) { return a.touch.fingerId < b.touch.fingerId; });
            return;
        }
        case Kind::TouchMove:
            // Several moves in one batch collapse into the last position. Moves after a queued end
            // are dropped, so the finger ends where it lifted.
            if (Finger* f = FindFinger(p.id); f != nullptr && !f->endQueued) f->touch.position = p.position;
            return;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            if (Finger* f = FindFinger(p.id); f != nullptr && !f->endQueued) {
                f->canceled = p.kind == Kind::TouchCancel;
                // A finger that began this frame keeps Began for it and ends in the next.
                if (f->began) {
                    f->endQueued = true;
                } else {
                    f->ended = true;
                }
            }
            return;
        case Kind::MouseMove:
            mousePosition_ = p.position;
            return;
        case Kind::MouseDown:
            // A repeated down while held changes nothing, so key or button repeat cannot renew the
            // Down edge. The old upFrame is carried over to keep a release made earlier in this
            // frame visible.
            if (!mouse_[p.id].held) mouse_[p.id] = Edge{true, frame, mouse_[p.id].upFrame};
            return;
        case Kind::MouseUp:
            // A click inside frame 7 goes from {true, 7, -5} to {false, 7, 7}: Down and Up both
            // answer true in that frame although held is already false.
            if (mouse_[p.id].held) mouse_[p.id] = Edge{false, mouse_[p.id].downFrame, frame};
            return;
        case Kind::KeyDown: {
            Edge& k = keys_[static_cast<size_t>(p.id)];
            if (!k.held) k = Edge{true, frame, k.upFrame};
            return;
        }
        case Kind::KeyUp: {
            Edge& k = keys_[static_cast<size_t>(p.id)];
            if (k.held) k = Edge{false, k.downFrame, frame};
            return;
        }
    }
}

InputState::Finger* InputState::FindFinger(int id) {
    // A finger that ended this frame may already be down again under the same id.
    for (Finger& f : fingers_) {
        if (f.touch.fingerId == id && !f.ended) return &f;
    }
    return nullptr;
}

void InputState::BuildFrameState(const std::array<Vector2, 3>& mouseBefore) {
    touches_.clear();
    pointers_.clear();
    for (Finger& f : fingers_) {
        Touch& t = f.touch;
        // Movement in the same batch as the down is folded into the starting position and never
        // shows as a delta.
        t.deltaPosition = f.began ? Vector2{0, 0} : t.position - f.previous;
        if (f.began) {
            t.phase = TouchPhase::Began;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        } else {
            t.phase = (t.deltaPosition != Vector2{0, 0}) ? TouchPhase::Moved : TouchPhase::Stationary;
        }
        touches_.push_back(t);
        pointers_.push_back(PointerSample{t.fingerId, t.position, t.deltaPosition, f.began, f.ended, !f.ended});
    }
    const int64_t frame = world_.time.frameCount;
    for (int b = 0; b < 3; ++b) {
        const Edge& e = mouse_[b];
        bool down = e.downFrame == frame;
        bool up = e.upFrame == frame;
        // A button let go this frame is still listed, otherwise the UI would miss the release.
        if (!e.held && !down && !up) continue;
        // Buttons 0, 1 and 2 become ids -1, -2 and -3. If the mouse went from (100, 50) to (110,
        // 50), the delta is (10, 0).
        pointers_.push_back(PointerSample{-1 - b, mousePosition_, mousePosition_ - mouseBefore[b], down, up, e.held});
    }
}

}  // namespace engine
