#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace game::city {

// An object whose renderers follow whether its bounding sphere is seen by the near and far
// culling groups of the level-of-detail manager.
class CustomLod : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The sphere's centre: the offset is added unrotated.
    engine::Vector3 Position() const;
    // The radius scaled by the object's local scale on x.
    float Radius() const;
    // Shows or hides the renderers after a visibility change.
    virtual void UpdateLodState() = 0;

    bool NearActive = false;
    bool FarActive = false;
    bool InstancingAvailable = false;
    engine::Vector3 cullingOffset{0, 0, 0};
    float cullingRadius = 0;
};

}  // namespace game::city
