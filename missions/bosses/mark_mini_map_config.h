#pragma once

#include <string>

#include "engine/math/types.h"

namespace game::interface {

// The look of a mini-map mark, shared by the marks made from it.
struct MarkMiniMapConfig {
    // Sprite names of the mark's icon and of the arrow shown at the map's rim.
    std::string icon;
    std::string arrow;
    engine::Color color{1, 1, 1, 1};
};

}  // namespace game::interface
