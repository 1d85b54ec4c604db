#pragma once

#include "engine/core/world.h"
#include "engine/math/types.h"

namespace engine {

// The device screen as the UI and touch code see it: size in pixels, density and safe area.
// Settable so tests can try phone and tablet shapes.
class ScreenState : public WorldModule {
public:
    explicit ScreenState(World& world);

    // The current World's screen.
    static ScreenState& Current();

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Changes the size; the safe area follows unless it was set on its own.
    void SetResolution(int width, int height);
    // Dots per inch (160 means one density-independent pixel is one pixel).
    float Dpi() const { return dpi_; }
    void SetDpi(float dpi) { dpi_ = dpi; }
    // The part of the screen free of notches and rounded corners, in pixels.
    Rect SafeArea() const;
    void SetSafeArea(const Rect& area);
    // Counts each size change, so that canvases know when to lay out again.
    int Revision() const { return revision_; }

private:
    int width_ = 1920;
    int height_ = 1080;
    float dpi_ = 160;
    bool customSafeArea_ = false;
    Rect safeArea_{};
    int revision_ = 0;
};

}  // namespace engine
