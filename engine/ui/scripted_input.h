#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/types.h"

namespace engine {

// Input played over frames, for tests and the bot: fingers pressed, dragged and released at
// screen points or on named widgets, and virtual buttons and axes. Every action is queued for
// a frame counted from the next one (atFrame 0 = the next frame) and happens at the start of
// that frame's input phase, before the input state and the UI read it.
class ScriptedInput : public WorldModule {
public:
    explicit ScriptedInput(World& world);
    ~ScriptedInput() override;

    // The current World's script.
    static ScriptedInput& Current();

    // Fingers.
    void Press(Vector2 screenPoint, int fingerId = 0, int atFrame = 0);
    // Moves the finger in equal steps over frames (at least one), ending on the point.
    void Drag(Vector2 from, Vector2 to, int frames, int fingerId = 0, int atFrame = 0);
    void Release(int fingerId = 0, int atFrame = 0);
    // Press now, release a frame later.
    void Tap(Vector2 screenPoint, int fingerId = 0, int atFrame = 0);
    // The centre of a named active UI object on screen; false when there is none.
    static bool WidgetCenter(std::string_view objectName, Vector2& screenPoint);
    // Press or tap the centre of a named widget (false, and nothing queued, when not found).
    bool PressWidget(std::string_view objectName, int fingerId = 0, int atFrame = 0);
    bool TapWidget(std::string_view objectName, int fingerId = 0, int atFrame = 0);
    // Press on a named widget, drag by delta over frames, release in the frame after.
    bool DragWidget(std::string_view objectName, Vector2 delta, int frames, int fingerId = 0, int atFrame = 0);

    // Virtual input.
    void PressButton(std::string name, int atFrame = 0);
    void ReleaseButton(std::string name, int atFrame = 0);
    // Held for frames (at least one), then released.
    void HoldButton(std::string name, int frames, int atFrame = 0);
    // The axis reads value for frames, then 0 (frames <= 0 leaves it at value).
    void SetAxis(std::string name, float value, int frames = 0, int atFrame = 0);

    // Whether nothing is left to play.
    bool Idle() const { return actions_.empty(); }
    void Clear() { actions_.clear(); }

private:
    struct Action {
        int64_t frame;  // in frames played by this script
        uint64_t order;
        std::function<void()> run;
    };

    void Queue(int atFrame, std::function<void()> run);
    void Play();

    World& world_;
    uint64_t hook_ = 0;
    int64_t played_ = 0;  // input phases seen
    uint64_t nextOrder_ = 0;
    std::vector<Action> actions_;
};

}  // namespace engine
