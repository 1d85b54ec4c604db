/*
 * Runs the attack as one long routine: victims are picked first, then three clones appear, fade in
 * and aim, and the strike lands at the end. Places, materials and clones are parallel arrays
 * joined by the same index. From the trigger, the clones appear at 0.5 s, the fade runs from about
 * 1.2 to 2.2 s, the aim comes at 2.45 s and the strike at 2.95 s.
 */
#include "combat/skills/weaver_skill_two.h"

#include "combat/skills/skill_fx.h"
#include "combat/skills/weaver_clone.h"
#include "core/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "services/analytics/fir_helper.h"

namespace game::combat {

namespace {
constexpr const char* kCutOff = "_Value_CutOff";
}

void WeaverSkillTwo::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(2);
    // This start is written out here and does not go through StartSkillBase, so a step added there
    // does not reach this skill.
    cooldown = cooldownConfigure;
    SetIsOnSkill(true);
    if (player::Player* body = player.Get()) body->stats.stamina.SetAmount(-requireStamina);
    StartAnim();
    TriggerSkill();
    Invoke("TriggerEndSkill", skillAnimation.length);
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot(audioClipName, 1);
    services::FIRhelper::logEvent(ClickEvent());
}

void WeaverSkillTwo::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine WeaverSkillTwo::IE_FillMat() {
    AreaList area(areaSpares);
    area.reserve(32);
    // Victims are fixed at the trigger: one who leaves the range before the strike is still hit,
    // and one who enters later is not.
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    co_await engine::WaitForSeconds{0.5f};

    const engine::Vector3 here = GetTransform().Position();
    SpawnSkillFx("Weaver_Prepare", here + engine::Vector3{0, 2, 0});
    std::array<engine::Vector3, 3> places{};
    // A slot stays null when its clone or material is lacking, so the loops below test each one.
    // The shared pointers keep the materials alive across the waits.
    std::array<std::shared_ptr<engine::Material>, 3> materials;
    std::array<engine::Ref<WeaverClone>, 3> clones;
    const engine::Transform* points = spawnPoint.Get();
    for (int k = 0; k < 3; ++k) {
        const engine::Transform* place = points != nullptr ? points->GetChild(k) : nullptr;
        // A missing place falls back to the hero's position; with no spawnPoint all three clones
        // stand there.
        places[static_cast<size_t>(k)] = place != nullptr ? place->Position() : here;
        if (engine::Transform* chip = SpawnSkillFx("Weaver_Chip", here + engine::Vector3{0, 1, 0}))
            engine::Tweens::Jump(*chip, places[static_cast<size_t>(k)], 2, 1, 0.5f);
        if (engine::Transform* made = SpawnSkillFx("Weaver_Clone", places[static_cast<size_t>(k)])) {
            auto* clone = made->GetGameObject().GetComponent<WeaverClone>();
            clones[static_cast<size_t>(k)].Reset(clone);
            if (clone != nullptr) materials[static_cast<size_t>(k)] = clone->GetMaterial();
        }
        // Starts the cut-off at 0, the value from which the fade below climbs.
        if (engine::Material* m = materials[static_cast<size_t>(k)].get()) m->SetFloat(kCutOff, 0);
    }
    float fadeLeft = 1;
    co_await engine::WaitForSeconds{0.7f};

    // The time left is reduced before it is used, so the last pass sets 1 or slightly more and the
    // fade is complete. With frames of 0.4 s the values are 0.4, 0.8 and 1.2.
    while (fadeLeft > 0) {
        fadeLeft -= engine::Time::DeltaTime();
        for (auto& m : materials)
            if (m) m->SetFloat(kCutOff, 1 - fadeLeft);
        co_await engine::NextFrame{};
    }
    co_await engine::WaitForSeconds{0.25f};

    for (auto& clone : clones)
        if (WeaverClone* c = clone.Get()) c->UseAim();
    co_await engine::WaitForSeconds{0.5f};

    // Puts the cut-off back to its starting value as the bolts strike.
    for (auto& m : materials)
        if (m) m->SetFloat(kCutOff, 0);
    // The camera is first looked up here, as nothing earlier in this skill uses it.
    camTf.Reset(MainCameraTransform());
    if (engine::Transform* cam = camTf.Get()) ShakeCamera(*cam, 1);
    for (const engine::Vector3& place : places) SpawnSkillFx("Weaver_Electric", place + engine::Vector3{0, 1, 0});
    for (const engine::Ref<engine::Collider>& ref : area) {
        engine::Collider* collider = ref.Get();
        // Nearly 3 s have passed since the search, so a collider may be gone.
        if (collider == nullptr) continue;
        auto* entity = collider->GetGameObject().GetComponent<player::HitEntity>();
        if (IsPlayer(entity)) continue;
        if (entity != nullptr) StandardHit(*entity, damage);
        KnockDownHuman(collider->GetGameObject());
    }
}

}  // namespace game::combat
