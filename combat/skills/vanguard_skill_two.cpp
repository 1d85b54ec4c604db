/*
 * Times the beam by named delayed calls instead of a routine. The constructor ties each name to a
 * method, and StartSkill books those names with their delays. TriggerSkill switches on the
 * collider that DisableCollider later switches off, and contacts in between go to
 * ApplyContactImpact.
 */
#include "combat/skills/vanguard_skill_two.h"

#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/movement/animation_controller.h"

namespace game::combat {

VanguardSkillTwo::VanguardSkillTwo(engine::GameObject& owner) : PlayerCharacterSkill(owner) {
    // These names must match the strings passed to Invoke in StartSkill; a rename has to be made
    // in both places.
    SetMethod("FX", [this] { FX(); });
    SetMethod("DisableCollider", [this] { DisableCollider(); });
    SetMethod("MixAudio", [this] { MixAudio(); });
    SetMethod("ShakeCamera", [this] { ShakeCamera(); });
}

void VanguardSkillTwo::SkillProcessing() {
    // The event names are the game's own, third skill or not.
    ProcessPress("click_skill_three", "click_ads_skill_three");
}

void VanguardSkillTwo::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(2);
    hitTarget.clear();
    StartSkillBase();
    // The delays run side by side from this point, not one after another: effect at 0.2 s, sound
    // at 1.1 s, shake at 1.3 s, collider off at 5 s. A trigger 1 s after the start thus leaves the
    // beam about 4 s.
    Invoke("FX", 0.2f);
    Invoke("DisableCollider", 5);
    Invoke("MixAudio", 1.1f);
    Invoke("ShakeCamera", 1.3f);
}

void VanguardSkillTwo::StartAnim() {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("Laser", 0.3f);
    player::AnimationController* controller = animationController.Get();
    if (engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr) {
        animator->SetTrigger("DoAbility");
        animator->SetTrigger(SkillAxisName);
    }
}

void VanguardSkillTwo::TriggerSkill() {
    if (auto* beam = GetGameObject().GetComponent<engine::Collider>()) beam->SetEnabled(true);
}

void VanguardSkillTwo::DisableCollider() {
    if (auto* beam = GetGameObject().GetComponent<engine::Collider>()) beam->SetEnabled(false);
}

void VanguardSkillTwo::FX() {
    if (engine::ParticleSystem* beam = fxBeam.Get()) beam->Play();
}

void VanguardSkillTwo::MixAudio() {
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("Burst", 0.25f);
}

void VanguardSkillTwo::ShakeCamera() {
    // The base name is spelled out because this class's ShakeCamera, which takes no arguments,
    // hides the base one.
    if (engine::Transform* cam = MainCameraTransform()) PlayerCharacterSkill::ShakeCamera(*cam, 3);
}

void VanguardSkillTwo::OnTriggerEnter(engine::Collider& other) {
    ApplyContactImpact(other, ContactVariant::Beam);
}

}  // namespace game::combat
