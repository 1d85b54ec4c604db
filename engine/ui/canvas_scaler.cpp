/*
 * Turns the screen's size or density into one canvas scale, falling back to 1 when the sizes or
 * densities it needs are not positive.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return dpi > 0 && defaultSpriteDpi > 0 ? dpi / defaultSpriteDpi : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
    const float x = screenWidth / referenceResolution.x;
    const float y = screenHeight / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(x, y);
        case ScreenMatchMode::Shrink:
            return std::max(x, y);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space so that halving and doubling weigh alike.
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With ratios 2 and 0.5 and a match of 0.5, the logs 1 and -1 blend to 0, giving a scale of 1,
    // where a plain average would give 1.25.
    const float logScale = std::log2(x) + (std::log2(y) - std::log2(x)) * m;
    return std::exp2(logScale);
}

}  // namespace engine
