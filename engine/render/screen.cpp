#include "engine/render/screen.h"

#include <algorithm>

#include "engine/input/screen_state.h"

namespace engine {

// One screen for the whole engine: the UI, touch input and cameras all read ScreenState.
int Screen::Width() {
    return ScreenState::Current().Width();
}
int Screen::Height() {
    return ScreenState::Current().Height();
}
float Screen::Dpi() {
    return ScreenState::Current().Dpi();
}
Rect Screen::SafeArea() {
    return ScreenState::Current().SafeArea();
}

void Screen::SetResolution(int width, int height) {
    ScreenState::Current().SetResolution(std::max(1, width), std::max(1, height));
}

void Screen::SetDpi(float dpi) {
    ScreenState::Current().SetDpi(std::max(0.0f, dpi));
}
void Screen::SetSafeArea(const Rect& area) {
    ScreenState::Current().SetSafeArea(area);
}

}  // namespace engine
