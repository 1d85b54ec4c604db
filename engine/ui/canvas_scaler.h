#pragma once

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

// Scales a screen-space canvas with the screen: layouts are made for a reference resolution and
// the match value blends between following the width (0) and the height (1).
class CanvasScaler final : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    explicit CanvasScaler(GameObject& owner) : Component(owner) {}

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    // Used by ConstantPixelSize.
    float scaleFactor = 1;
    // Used by ConstantPhysicalSize: the dots per inch the layout was made for.
    float referencePixelsPerUnit = 100;
    float defaultSpriteDpi = 96;

    // The canvas scale for a screen of that size and density.
    float ScaleFactorFor(float screenWidth, float screenHeight, float dpi) const;
};

}  // namespace engine
