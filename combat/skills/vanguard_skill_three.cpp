/*
 * Runs on two separate clocks: StartSkill starts the sound and shake routine, TriggerSkill the
 * routine that fires bullets and then the beam. They meet at the collider on the skill's own
 * object, which the second routine switches on and the first switches off. While it is on,
 * contacts go to ApplyContactImpact.
 */
#include "combat/skills/vanguard_skill_three.h"

#include "combat/skills/skill_fx.h"
#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/movement/animation_controller.h"

namespace game::combat {

void VanguardSkillThree::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(3);
    // Empties what an earlier use left in hitTarget before this use's contacts begin.
    hitTarget.clear();
    camTf.Reset(MainCameraTransform());
    StartRoutine(IE_CamViewThree());
    StartSkillBase();
}

void VanguardSkillThree::StartAnim() {
    player::AnimationController* controller = animationController.Get();
    if (engine::Animator* animator = controller != nullptr ? controller->MainAnimator.Get() : nullptr) {
        animator->SetTrigger("DoAbility");
        animator->SetTrigger(SkillAxisName);
    }
}

engine::Routine VanguardSkillThree::IE_CamViewThree() {
    co_await engine::WaitForSeconds{3.5f};
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("Laser", 0.3f);
    co_await engine::WaitForSeconds{1};
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("Burst", 0.25f);
    // The camera was taken in StartSkill, 4.5 s earlier, so the reference is tested again here.
    if (engine::Transform* cam = camTf.Get()) ShakeCamera(*cam, 1);
    co_await engine::WaitForSeconds{1.7f};
    // Comes at 3.5 + 1 + 1.7 = 6.2 s after the start, whatever stage IE_FillMat has reached. The
    // trigger has to follow the start by less than about 3.3 s for the beam to be on before this.
    SetActiveCollider(false);
}

void VanguardSkillThree::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine VanguardSkillThree::IE_FillMat() {
    co_await engine::WaitForSeconds{0.35f};
    // i % 2 gives children 0, 1, 0, 1, 0, so the first pair fires three times and the second
    // twice. The references are resolved again each round because the object may go during a wait.
    for (int i = 0; i < 5; ++i) {
        engine::Transform* muzzles = spawnPoint.Get();
        engine::Transform* targets = targetPoint.Get();
        SpawnBullet(muzzles != nullptr ? muzzles->GetChild(i % 2) : nullptr,
                    targets != nullptr ? targets->GetChild(i % 2) : nullptr, 6.5f, layerMasks);
        co_await engine::WaitForSeconds{0.22f};
    }
    co_await engine::WaitForSeconds{0.45f};
    if (engine::ParticleSystem* beam = fxBeam.Get()) beam->Play();
    co_await engine::WaitForSeconds{1};
    // Reached after 0.35 + 5 × 0.22 + 0.45 + 1 = 2.9 s; the beam effect has then been playing for
    // 1 s.
    SetActiveCollider(true);
}

void VanguardSkillThree::SpawnBullet(engine::Transform* spawn, engine::Transform* target, float radius, int32_t mask) {
    if (spawn == nullptr || target == nullptr) return;
    const engine::Vector3 to = target->Position();
    AreaList area(areaSpares);
    // The explosion and the hits happen in this same call; the 0.2 s flight below is for show and
    // delays neither.
    CollectArea(to, radius, mask, area);
    if (engine::Transform* bullet = SpawnSkillFx("Vanguard_Bullet", spawn->Position()))
        engine::Tweens::Move(*bullet, to, 0.2f);
    SpawnSkillFx("Vanguard_Bullet_Explosion", to);
    for (const engine::Ref<engine::Collider>& ref : area) {
        engine::Collider* collider = ref.Get();
        auto* entity = collider != nullptr ? collider->GetGameObject().GetComponent<player::HitEntity>() : nullptr;
        // With a damage of 100 each bullet takes 20.
        if (entity != nullptr && !IsPlayer(entity)) StandardHit(*entity, damage * 0.2f);
    }
}

void VanguardSkillThree::SetActiveCollider(bool isActive) {
    if (auto* beam = GetGameObject().GetComponent<engine::Collider>()) beam->SetEnabled(isActive);
}

void VanguardSkillThree::OnTriggerEnter(engine::Collider& other) {
    ApplyContactImpact(other, ContactVariant::Beam);
}

}  // namespace game::combat
