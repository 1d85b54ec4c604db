/*
 * Holds the preview model's left hand and elbow in place during the animator's inverse-kinematics
 * pass. The constructor registers the handler by name, and each pass reads the current positions
 * of the target and the hint, so both may move.
 */
#include "items_shop/preview/preview_ik_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game::items_shop {

PreviewIKHandler::PreviewIKHandler(engine::GameObject& owner) : Behaviour(owner) {
    SetMethod("OnAnimatorIK", [this] { OnAnimatorIK(); });
}

void PreviewIKHandler::OnAnimatorIK() {
    // Looked up only while the reference is empty, so an animator assigned beforehand is kept.
    if (!animator) animator.Reset(GetGameObject().GetComponent<engine::Animator>());
    engine::Animator* a = animator.Get();
    if (a == nullptr || !DoIKAnimation) return;
    if (const engine::Transform* target = leftIKHandTarget.Get()) {
        a->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, ikWeightHand);
        a->SetIKRotationWeight(engine::AvatarIKGoal::LeftHand, ikWeightHand);
        a->SetIKPosition(engine::AvatarIKGoal::LeftHand, target->Position());
        a->SetIKRotation(engine::AvatarIKGoal::LeftHand, target->Rotation());
    }
    // Independent of the hand: either reference may be empty without disabling the other.
    if (const engine::Transform* hint = leftIKHandHint.Get()) {
        a->SetIKHintPositionWeight(engine::AvatarIKHint::LeftElbow, ikWeightElbow);
        a->SetIKHintPosition(engine::AvatarIKHint::LeftElbow, hint->Position());
    }
}

}  // namespace game::items_shop
