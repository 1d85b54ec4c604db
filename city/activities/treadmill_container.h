/*
 * Keeps a plain list of links to treadmill objects and adds no behaviour of its own to the base.
 */
#pragma once

#include <vector>

#include "city/activities/treadmill_object.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

// The scene's treadmills.
class TreadmillContainer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<TreadmillObject>> objects;
};

}  // namespace game::city
