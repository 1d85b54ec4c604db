#pragma once

#include "engine/core/component.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A screen-space root canvas covers the screen: its rectangle is the
// screen size divided by the scale factor, centred on the screen, so that its children's world
// positions are screen pixels. Canvases with a higher sort order are hit first.
class Canvas final : public Component {
public:
    explicit Canvas(GameObject& owner);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Draw and hit order among root canvases (a nested canvas uses its own only with overrideSorting).
    int sortingOrder = 0;
    bool overrideSorting = false;

    // The scale from canvas units to pixels: the scaler's when there is one, else scaleFactor.
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { scaleFactor_ = factor; }
    // Whether no canvas sits above this one.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // The sort order that decides hits: the root's, or this one's when it overrides sorting.
    int EffectiveSortingOrder() const;
    // The order in which root canvases registered (ties of sort order: the later is on top).
    uint64_t RegistrationIndex() const { return registration_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    // Puts a screen-space root canvas's rectangle over the screen.
    void DriveRect(RectTransform& rect);

    float scaleFactor_ = 1;
    uint64_t registration_ = 0;
};

}  // namespace engine
