#pragma once

#include <vector>

#include "engine/math/types.h"

namespace game::city {

// A layout of an ATM's hacking puzzle, as a shared data asset.
class AtmScheme {
public:
    virtual ~AtmScheme() = default;
    virtual std::vector<engine::Vector2> CalculateScheme(float width, float height) const = 0;
};

}  // namespace game::city
