/*
 * Plays touches, buttons and axes from a script as if a player had made them. The public calls
 * only queue small actions, each stamped with a frame relative to the frames played so far; a hook
 * in the input phase runs those that are due. Gestures are built from single presses, moves and
 * releases on successive frames. Widget variants look the object up when called, not when played,
 * so a widget that moves later is pressed at its old place.
 */
#include "engine/ui/scripted_input.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input_state.h"
#include "engine/input/virtual_input.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// After the virtual-input stamp, before the input state freezes the frame.
constexpr int kScriptOrder = -50;
}  // namespace

ScriptedInput::ScriptedInput(World& world) : world_(world) {
    world.Module<VirtualInput>();
    world.Module<InputState>();
    hook_ = world.AddHook(FramePhase::Input, kScriptOrder, [this] { Play(); });
}

ScriptedInput::~ScriptedInput() {
    // The hook holds a pointer to this object, so it must not outlive it.
    world_.RemoveHook(hook_);
}

ScriptedInput& ScriptedInput::Current() {
    return World::Current().Module<ScriptedInput>();
}

void ScriptedInput::Queue(int atFrame, std::function<void()> run) {
    // Frame 0 means the next Play, and negative frames count as 0. The running order number keeps
    // actions of the same frame in the order they were queued.
    actions_.push_back(Action{played_ + std::max(0, atFrame), nextOrder_++, std::move(run)});
}

void ScriptedInput::Play() {
    std::vector<Action> due;
    std::vector<Action> later;
    for (Action& a : actions_) (a.frame <= played_ ? due : later).push_back(std::move(a));
    // The list is replaced before anything runs, so actions may queue others without disturbing
    // the loop below.
    actions_ = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const Action& a, const Action& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    // Counted up before the actions run: one that queues at frame 0 from inside this loop is
    // played on the next frame, not lost or run at once.
    ++played_;
    for (Action& a : due) a.run();
}

void ScriptedInput::Press(Vector2 screenPoint, int fingerId, int atFrame) {
    Queue(atFrame, [this, screenPoint, fingerId] { world_.Module<InputState>().TouchDown(fingerId, screenPoint); });
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, int frames, int fingerId, int atFrame) {
    frames = std::max(1, frames);
    for (int i = 1; i <= frames; ++i) {
        // The start point is not sent, as the press is expected there. From x 0 to 100 in 4 frames
        // the moves go to 25, 50, 75 and 100, the last landing exactly on the target.
        const Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        Queue(atFrame + i - 1, [this, p, fingerId] { world_.Module<InputState>().TouchMove(fingerId, p); });
    }
}

void ScriptedInput::Release(int fingerId, int atFrame) {
    Queue(atFrame, [this, fingerId] { world_.Module<InputState>().TouchUp(fingerId); });
}

void ScriptedInput::Tap(Vector2 screenPoint, int fingerId, int atFrame) {
    Press(screenPoint, fingerId, atFrame);
    // One frame later, so the press and the release fall on different frames.
    Release(fingerId, atFrame + 1);
}

bool ScriptedInput::WidgetCenter(std::string_view objectName, Vector2& screenPoint) {
    GameObject* object = GameObject::Find(objectName);
    RectTransform* rect = object == nullptr ? nullptr : object->GetComponent<RectTransform>();
    if (rect == nullptr) {
        Log::Warning("scripted input: no UI object named " + std::string(objectName));
        return false;
    }
    // Set only on success; on failure the widget calls return false and queue nothing.
    screenPoint = rect->ScreenRect().center();
    return true;
}

bool ScriptedInput::PressWidget(std::string_view objectName, int fingerId, int atFrame) {
    Vector2 p;
    if (!WidgetCenter(objectName, p)) return false;
    Press(p, fingerId, atFrame);
    return true;
}

bool ScriptedInput::TapWidget(std::string_view objectName, int fingerId, int atFrame) {
    Vector2 p;
    if (!WidgetCenter(objectName, p)) return false;
    Tap(p, fingerId, atFrame);
    return true;
}

bool ScriptedInput::DragWidget(std::string_view objectName, Vector2 delta, int frames, int fingerId, int atFrame) {
    Vector2 p;
    if (!WidgetCenter(objectName, p)) return false;
    // Clamped here as well as in Drag, because the release frame depends on it. With 3 frames from
    // frame 0, the press is on 0, the moves on 1 to 3 and the release on 4.
    frames = std::max(1, frames);
    Press(p, fingerId, atFrame);
    Drag(p, p + delta, frames, fingerId, atFrame + 1);
    Release(fingerId, atFrame + frames + 1);
    return true;
}

void ScriptedInput::PressButton(std::string name, int atFrame) {
    Queue(atFrame, [this, name] { world_.Module<VirtualInput>().SetButtonDown(name); });
}

void ScriptedInput::ReleaseButton(std::string name, int atFrame) {
    Queue(atFrame, [this, name] { world_.Module<VirtualInput>().SetButtonUp(name); });
}

void ScriptedInput::HoldButton(std::string name, int frames, int atFrame) {
    PressButton(name, atFrame);
    // Held for at least one frame, so the button never goes down and up in the same one.
    ReleaseButton(std::move(name), atFrame + std::max(1, frames));
}

void ScriptedInput::SetAxis(std::string name, float value, int frames, int atFrame) {
    Queue(atFrame, [this, name, value] { world_.Module<VirtualInput>().SetAxis(name, value); });
    // With frames at 0 or below, the value stays until something else sets it. Otherwise the
    // return to 0 is queued now, so a later SetAxis call starting on that same frame runs after
    // it.
    if (frames > 0) {
        Queue(atFrame + frames, [this, name] { world_.Module<VirtualInput>().SetAxis(name, 0); });
    }
}

}  // namespace engine
