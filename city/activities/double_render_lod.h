#pragma once

#include "city/activities/custom_lod.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
}

namespace game::city {

// A near and a far renderer: the near one shows while the sphere is seen near, the far one
// only while it is seen both near and far. Instanced renderers are drawn elsewhere and stay off.
class DoubleRenderLod : public CustomLod {
public:
    using CustomLod::CustomLod;

    void UpdateLodState() override;

    engine::Ref<engine::Renderer> nearLod;
    engine::Ref<engine::Renderer> farLod;
    bool nearLodInstancing = false;
    bool farLodInstancing = false;
};

}  // namespace game::city
