#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::missions {

// The bar over an enemy: its fill is scaled along x by the share of health left.
class HealthBar : public engine::Behaviour {
public:
    explicit HealthBar(engine::GameObject& owner) : Behaviour(owner) {}

    void UpdateHealth(float percent);
    // The share of current over maximum health; a zero maximum reads as full.
    static float Share(float current, float max);

    engine::Ref<engine::Transform> fill;
};

}  // namespace game::missions
