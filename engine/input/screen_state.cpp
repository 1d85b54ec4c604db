/*
 * Stores a settable screen description and counts accepted size changes.
 */
#include "engine/input/screen_state.h"

#include "engine/core/log.h"

namespace engine {

ScreenState::ScreenState(World&) {}

ScreenState& ScreenState::Current() {
    return World::Current().Module<ScreenState>();
}

void ScreenState::SetResolution(int width, int height) {
    // A refused size leaves the old one and the revision as they were.
    if (width <= 0 || height <= 0) {
        Log::Errorf("screen size {}x{} refused", width, height);
        return;
    }
    width_ = width;
    height_ = height;
    // Setting the same size again counts too; SetSafeArea does not.
    ++revision_;
}

Rect ScreenState::SafeArea() const {
    if (customSafeArea_) return safeArea_;
    return Rect{0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void ScreenState::SetSafeArea(const Rect& area) {
    safeArea_ = area;
    customSafeArea_ = true;
}

}  // namespace engine
