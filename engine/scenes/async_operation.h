#pragma once

#include "engine/core/event.h"

namespace engine {

// A background load or unload. Progress runs to 0.9 while loading; the scene becomes active only
// once allowSceneActivation is true, and then progress is 1 and the operation done.
class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // Raised once when the operation is done.
    Event<AsyncOperation&> completed;

private:
    friend class SceneSystem;
    float progress_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
};

}  // namespace engine
