/*
 * Feeds the boss's animator and carries an attack from request to end. PlayAction swaps in the
 * clip and raises m_Action, Update passes the flag to the animator, the clip's Action event runs
 * the callback, and EndAction lowers the flag. Swapping needs the override controller built in
 * Awake.
 */
#include "missions/bosses/boss_animation_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game::missions {

BossAnimationController::BossAnimationController(engine::GameObject& owner) : Behaviour(owner) {
    // Registers the handlers under the names by which clip events call them, so the clips must use
    // the same spelling.
    SetMethod("StartAction", [this] { StartAction(); });
    SetMethod("Action", [this] { Action(); });
    SetMethod("EndAction", [this] { EndAction(); });
}

void BossAnimationController::Awake() {
    // Hashed once here, so Update need not look parameters up by text each frame.
    velocityId = engine::Animator::StringToHash("Velocity");
    doActionId = engine::Animator::StringToHash("DoAction");
    dieId = engine::Animator::StringToHash("Die");
    if (!m_MainAnimator) m_MainAnimator.Reset(GetGameObject().GetComponent<engine::Animator>());
    engine::Animator* animator = m_MainAnimator.Get();
    // Leaving here keeps animatorOverrideController null, which PlayAction tests before it swaps a
    // clip.
    if (animator == nullptr || !animator->Controller()) {
        engine::Log::Error("BossAnimationController: no animator controller, attacks cannot play");
        return;
    }
    // The attack clips are swapped into a copy of the machine, so bosses never share one.
    auto controller = std::make_shared<engine::AnimatorController>(*animator->Controller());
    controller->name = "OverridedAnimator";
    animatorOverrideController = std::make_unique<engine::AnimatorOverrideController>(std::move(controller));
    animator->SetOverrideController(*animatorOverrideController);
}

void BossAnimationController::Update() {
    engine::Animator* animator = m_MainAnimator.Get();
    // Speed, action and death wait in the fields, so an animator that is ready late still receives
    // the latest values.
    if (animator == nullptr || !animator->IsInitialized()) return;
    animator->SetFloat(velocityId, m_Speed);
    animator->SetBool(doActionId, m_Action);
    animator->SetBool(dieId, m_Die);
}

// Does not ask CanPlayAction itself: a call during an attack replaces the clip and any callback
// still waiting, so the caller has to check first.
void BossAnimationController::PlayAction(const engine::AnimationClip& clip, DoAction callback) {
    m_Action = true;
    if (animatorOverrideController) {
        animatorOverrideController->Set(ActionAnimationClipName, clip);
        if (engine::Animator* animator = m_MainAnimator.Get())
            animator->SetOverrideController(*animatorOverrideController);
    }
    ActionDelegate = std::move(callback);
}

bool BossAnimationController::AnimatorIsPlaying() const {
    const engine::Animator* animator = m_MainAnimator.Get();
    if (animator == nullptr || !animator->IsInitialized()) return false;
    return animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1;
}

bool BossAnimationController::AnimatorIsPlaying(std::string_view stateName) const {
    const engine::Animator* animator = m_MainAnimator.Get();
    if (animator == nullptr || !animator->IsInitialized()) return false;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName(stateName) && info.normalizedTime < 1;
}

bool BossAnimationController::ActionIsPlaying() const {
    // The flag and the callback cover the time before the animator enters the state; the state
    // covers the time after EndAction, until the clip has run out.
    return AnimatorIsPlaying(ActionStateName) || m_Action || static_cast<bool>(ActionDelegate);
}

void BossAnimationController::StartAction() {
    engine::Log::Info("StartAction");
}

void BossAnimationController::Action() {
    engine::Log::Info("Action");
    // Emptied before the call, so the callback may start another action with PlayAction without
    // its new delegate being cleared.
    DoAction callback = std::move(ActionDelegate);
    ActionDelegate = nullptr;
    if (callback) callback();
}

// An attack clip needs both events before CanPlayAction can be true again: Action empties the
// delegate and EndAction lowers the flag.
void BossAnimationController::EndAction() {
    m_Action = false;
    engine::Log::Info("EndAction");
}

}  // namespace game::missions
