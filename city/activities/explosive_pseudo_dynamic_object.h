#pragma once

#include <string>

#include "core/world/pseudo_dynamic_object.h"
#include "engine/math/types.h"

namespace game::city {

// A prop that behaves as any other; its explosion settings are authored for later use.
class ExplosivePseudoDynamicObject : public core::PseudoDynamicObject {
public:
    using PseudoDynamicObject::PseudoDynamicObject;

    engine::Vector3 explosionCenterOffset{0, 0, 0};
    float explosionDelay = 0;
    std::string onDelayEffect;
    std::string onDelaySound;
    float startExplosionTime = 0;
    int delaySoundID = 0;
};

}  // namespace game::city
