#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace game::city {

// A jump pad's settings; the pad does not throw anyone yet, so its queries give neutral values.
class SimpleJumper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    std::string GetJumpSound() const { return {}; }
    float GetForceMultipler() const { return 0; }
    engine::Vector3 GetForceDirection() const { return {0, 0, 0}; }
    void ToggleJumper(bool) {}
    void OnTriggerEnter(engine::Collider&) override {}

    float forceMultipler = 0;
    engine::Vector3 forceDirection{0, 0, 0};
    std::string jumpSound;
    std::string liveEffectType;
};

}  // namespace game::city
