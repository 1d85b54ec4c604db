#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace game::interface {

// The player model's left-hand targets while shooting. Its inverse-kinematics pass applies
// nothing: only the target transforms move.
class ShootinIKHandler : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::Transform> leftIKHandTarget;
    engine::Ref<engine::Transform> leftIKHandHint;
    bool DoIKAnimation = false;
};

}  // namespace game::interface
