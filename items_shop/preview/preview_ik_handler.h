#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game::items_shop {

// The shop preview model's left hand on the weapon it holds: while on, its inverse-kinematics
// pass puts the hand on the target and the elbow toward the hint.
class PreviewIKHandler : public engine::Behaviour {
public:
    explicit PreviewIKHandler(engine::GameObject& owner);

    engine::Ref<engine::Transform> leftIKHandTarget;
    engine::Ref<engine::Transform> leftIKHandHint;
    bool DoIKAnimation = false;
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    engine::Ref<engine::Animator> animator;

private:
    void OnAnimatorIK();
};

}  // namespace game::items_shop
