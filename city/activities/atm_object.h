#pragma once

#include "city/activities/atm_parameters.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::city {

// An ATM of the scene; its position query is neutral.
class AtmObject : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Vector3 Position() const { return {0, 0, 0}; }

    engine::Ref<core::PseudoDynamicObject> pseudoDynamicObject;
    AtmParameters parameters;
};

}  // namespace game::city
