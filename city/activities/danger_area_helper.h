#pragma once

#include <vector>

#include "city/activities/danger_area.h"
#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace game::city {

// The scene's danger areas, as authored; the conversion from colliders is an editor step the
// game does not run.
class DangerAreaHelper : public engine::Behaviour {
public:
    static constexpr float MinDiffBetweenAreas = 0.5f;

    using Behaviour::Behaviour;

    void ConvertCollidersToAreas() {}

    std::vector<DangerArea> Areas;
    engine::Color GizmosColor{1, 1, 1, 1};
    bool DebugShowAreas = false;
};

}  // namespace game::city
