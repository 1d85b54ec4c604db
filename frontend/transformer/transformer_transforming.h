#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace game::frontend {

// A robot hero's transformation rig: its car model and the collider of the transformation.
class TransformerTransforming : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::GameObject* GetCarModel() const { return carModel.Get(); }

    engine::Ref<engine::GameObject> carModel;
    engine::Ref<engine::Collider> transformingCollider;
};

}  // namespace game::frontend
