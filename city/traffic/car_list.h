#pragma once

#include "core/utilities/base_list_scriptable.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Random;
}

namespace game::city {

// A data asset listing vehicle templates the traffic draws from.
class CarList : public core::BaseListScriptable<engine::Prefab> {
public:
    using BaseListScriptable::BaseListScriptable;

    // A uniformly drawn template; unset for an empty list.
    engine::Prefab GetRandomVehicle(engine::Random& random) const;
};

}  // namespace game::city
