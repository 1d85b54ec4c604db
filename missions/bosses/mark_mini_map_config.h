#pragma once

#include <string>

#include "engine/math/types.h"

namespace game::interface {

// The look of a mini-map mark, shared by the marks made from it.
struct MarkMiniMapConfig {
    // Sprite names of the mark's icon and of the arrow shown at the map's rim (none: no arrow).
    std::string icon;
    std::string arrowIcon;
    bool rotateArrow = true;
    // The arrow at any distance; else only closer than notFullMapVisibleRange metres.
    bool fullMapArrow = true;
    float notFullMapVisibleRange = 0;
    engine::Color iconColor{1, 1, 1, 1};
    float iconScale = 20;
    float arrowScale = 90;
    // Height above the map plane: what covers what.
    float sortLayer = 0;
    bool highLight = false;
    float highLightScale = 1;
    // Divides the icon's growth with the full map's zoom.
    int scaleCounterReduction = 8;
};

}  // namespace game::interface
