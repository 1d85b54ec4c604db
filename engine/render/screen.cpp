#include "engine/render/screen.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {
RenderSystem::ScreenState& State() { return World::Current().Module<RenderSystem>().screen; }
}

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
Rect Screen::SafeArea() { return State().safeArea; }

void Screen::SetResolution(int width, int height) {
    auto& s = State();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetDpi(float dpi) { State().dpi = std::max(0.0f, dpi); }
void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }

}  // namespace engine
