#pragma once

#include "city/activities/fraction_type.h"
#include "engine/math/types.h"

namespace game::city {

// A box of the city that a side holds.
struct DangerArea {
    engine::Vector3 Center{0, 0, 0};
    engine::Vector3 Size{0, 0, 0};
    FractionType FractionOwner = FractionType::Player;
    bool IsCrime = false;
};

}  // namespace game::city
