#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game::city {

// Something in the city that props come from, as authored.
class BaseSource : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Transform* RootTransform() const { return nullptr; }
    void SetRootTransform(engine::Transform*) {}

    int id = 0;
    engine::Ref<engine::Collider> sourceCollider;
    engine::Ref<engine::Transform> rootTransform;
};

}  // namespace game::city
