#pragma once

#include <functional>

namespace game::core {

// Runs heavy work once per period from its owner's physics step: at most one call per drive,
// the overshoot carried into the next period.
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    // The first drive calls the callback.
    SlowUpdateProc(SlowUpdateDelegate slowUpdate, float updateTime);

    // Called by the owner once in each of its physics steps (steps by the frame's delta time).
    void ProceedOnFixedUpdate();
    // The same with an explicit step length.
    void ProceedOnFixedUpdate(float deltaTime);

    // The time since the last call, read inside the callback.
    float DeltaTime() const { return updateTime - updateCurrentTime; }
    float UpdateTime() const { return updateTime; }
    void SetUpdateTime(float value) { updateTime = value; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;
    float updateCurrentTime = 0;
};

}  // namespace game::core
