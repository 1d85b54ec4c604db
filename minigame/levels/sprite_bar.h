#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::minigame {

// An enemy's health bar: the fill shows at once, the shrink bar behind it follows in steps.
class SpriteBar : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Shows the bar with the fill at that fraction (0 and below shows empty).
    void UpdateBar(float n);
    void Deactive();

    engine::Ref<engine::Transform> fillbar;
    engine::Ref<engine::Transform> shrinkBar;
    float shrinkTime = 0.1f;
    float shrinkTimer = 0;

protected:
    void Update() override;
};

}  // namespace game::minigame
