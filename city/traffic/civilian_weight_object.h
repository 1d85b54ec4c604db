#pragma once

#include "city/traffic/prefab_distribution.h"
#include "engine/core/behaviour.h"

namespace game::city {

// A designer's weight point: the pedestrian mix that applies around where it stands.
class CivilianWeightObject : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    PrefabDistribution Distribution;
};

}  // namespace game::city
