#pragma once

#include <vector>

#include "city/activities/atm_scheme.h"
#include "engine/math/types.h"

namespace game::city {

// A fixed set of points with noise; no layout is worked out yet.
class SimpleAtmScheme : public AtmScheme {
public:
    std::vector<engine::Vector2> CalculateScheme(float width, float height) const override;

    engine::Vector2 defaultSize{0, 0};
    engine::Vector2 noise{0, 0};
    std::vector<engine::Vector2> elements;
};

}  // namespace game::city
