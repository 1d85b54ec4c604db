#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {
class Transform;
}

namespace game::combat {

// How long a pooled skill effect shows before it goes back to its pool (effect data).
class SkillFxLifetime : public engine::Component {
public:
    explicit SkillFxLifetime(engine::GameObject& owner) : Component(owner) {}

    float lifetime = 3;
};

// Takes the named effect from "FxSkillPool" at a point (no rotation unless given) and hands it
// back to the pool once its lifetime is over; null, logged by the pool, when it has none.
engine::Transform* SpawnSkillFx(std::string_view name, engine::Vector3 position,
                                engine::Quaternion rotation = engine::Quaternion(1, 0, 0, 0));

}  // namespace game::combat
