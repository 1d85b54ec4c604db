#pragma once

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

enum class LightType { Directional, Point, Spot };
enum class LightShadows { None, Hard, Soft };

// A light's settings (nothing is lit; the values are kept).
class Light final : public Component {
public:
    explicit Light(GameObject& owner) : Component(owner) {}

    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
    LightShadows shadows = LightShadows::None;
    int cullingMask = -1;
};

}  // namespace engine
