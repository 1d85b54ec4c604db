/*
 * Runs a timed immortality with a contact aura. StartSkill sets the state and starts three
 * separate timers: the collider's switch-on, the end of the running flag, and the ten-second
 * routine that calls EndImmortality. While the collider is on, bodies entering it go to the base's
 * contact blow. EndImmortality undoes the collider, the body's flag and the animator bool
 * together.
 */
#include "combat/skills/vanguard_skill_five.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "services/analytics/fir_helper.h"

namespace game::combat {

void VanguardSkillFive::SkillProcessing() {
    ProcessPress("click_skill_five", "click_ads_skill_five");
}

void VanguardSkillFive::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(5);
    hitTarget.clear();
    cooldown = cooldownConfigure;
    SetIsOnSkill(true);
    if (player::Player* body = player.Get()) body->stats.stamina.SetAmount(-requireStamina);
    StartAnim();
    // Found by name, so renaming either method means changing its string here too.
    Invoke("TriggerSkill", timeOffsetForAnimation);
    // Follows the clip's length, not the ten seconds: a 2-second clip lowers the running flag
    // while the aura carries on.
    Invoke("TriggerEndSkill", skillAnimation.length);
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (player::Player* body = interactions != nullptr ? interactions->Player() : nullptr) body->Immortal = true;
    StartRoutine(IESkill());
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot(audioClipName, 1);
    services::FIRhelper::logEvent(ClickEvent());
}

void VanguardSkillFive::StartAnim() {
    player::AnimationController* controller = animationController.Get();
    if (engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr)
        animator->SetBool("Immortal", true);
}

void VanguardSkillFive::TriggerSkill() {
    if (auto* aura = GetGameObject().GetComponent<engine::Collider>()) aura->SetEnabled(true);
}

void VanguardSkillFive::DisableCollider() {
    if (auto* aura = GetGameObject().GetComponent<engine::Collider>()) aura->SetEnabled(false);
}

engine::Routine VanguardSkillFive::IESkill() {
    if (engine::ParticleSystem* aura = fx.Get()) aura->Play();
    co_await engine::WaitForSeconds{10};
    EndImmortality();
}

// Only switches things off, so a second call, from the routine and then from OnDisable, changes
// nothing more.
void VanguardSkillFive::EndImmortality() {
    DisableCollider();
    if (player::Player* body = player.Get()) body->Immortal = false;
    player::AnimationController* controller = animationController.Get();
    if (engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr)
        animator->SetBool("Immortal", false);
}

// Covers an object switched off before the ten seconds are up, which would otherwise leave the
// body immortal.
void VanguardSkillFive::OnDisable() {
    EndImmortality();
}

void VanguardSkillFive::OnTriggerEnter(engine::Collider& other) {
    ApplyContactImpact(other, ContactVariant::Aura);
}

}  // namespace game::combat
