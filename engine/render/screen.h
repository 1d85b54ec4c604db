#pragma once

#include "engine/math/types.h"

namespace engine {

// The current World's screen: size in pixels, density and the safe area clear of notches.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static Rect SafeArea();
    // Resizes the screen; the safe area follows unless it was set on its own.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
};

}  // namespace engine
