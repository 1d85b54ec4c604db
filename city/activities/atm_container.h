/*
 * Keeps a public list of ATM references for other code to read, with no logic of its own.
 */
#pragma once

#include <vector>

#include "city/activities/atm_object.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

// The scene's ATMs.
class AtmContainer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::vector<engine::Ref<AtmObject>> objects;
};

}  // namespace game::city
