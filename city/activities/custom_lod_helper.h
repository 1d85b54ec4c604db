#pragma once

#include <vector>

#include "city/activities/custom_lod.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

// The scene's list of level-of-detail objects.
class CustomLodHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<CustomLod>> Entities;
};

}  // namespace game::city
