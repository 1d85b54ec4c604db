/*
 * Chains an impact, two bullet volleys and a kick, the last landing 1.95 s after the trigger. The
 * kick strikes the colliders gathered at the start, while the impact and each volley gather their
 * own when they happen. StartSkill only prepares the camera and the base timers; TriggerSkill
 * starts the chain.
 */
#include "combat/skills/nightclaw_skill_one.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void NightclawSkillOne::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(1);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.firstWait = 2.5f;
    view.closing[0] = ShakeAndReturn(1, 1, 0.5f);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void NightclawSkillOne::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine NightclawSkillOne::IE_FillMat() {
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    co_await engine::WaitForSeconds{0.2f};
    // A missing targetPoint skips the impact alone; the volleys and the kick still follow.
    if (engine::Transform* impact = targetPoint.Get()) checkDamageKick(*impact, 2, layerMasks);
    co_await engine::WaitForSeconds{0.55f};
    SpawnBullet(GetTransform(), spawnPoint.Get(), 6.5f, layerMasks);
    co_await engine::WaitForSeconds{0.6f};
    SpawnBullet(GetTransform(), spawnPoint.Get(), 6.5f, layerMasks);
    co_await engine::WaitForSeconds{0.6f};
    FinishingKick(area);
}

void NightclawSkillOne::checkDamageKick(engine::Transform& point, float radius, int32_t mask) {
    // With keepRotation true the angle of 0 is never used.
    CheckDamageKick(point, radius, mask, "Nightclaw_Impact", 0, 0, 0.1f, true);
}

void NightclawSkillOne::SpawnBullet(engine::Transform& origin, engine::Transform* spawn, float radius, int32_t mask) {
    if (spawn == nullptr) return;
    AreaList area(areaSpares);
    CollectArea(spawn->Position(), radius, mask, area);
    for (int k = 0; k < 3; ++k) {
        const engine::Transform* target = spawn->GetChild(k);
        if (target == nullptr) continue;
        const engine::Vector3 to = target->Position();
        if (engine::Transform* bullet =
                SpawnSkillFx("Nightclaw_Bullet", origin.Position() + engine::Vector3{0, 2.25f, 0}))
            engine::Tweens::Move(*bullet, to, 0.2f);
        // The explosion is spawned at once, while the bullet still has 0.2 s to fly.
        SpawnSkillFx("Nightclaw_Explosion", to);
    }
    for (const engine::Ref<engine::Collider>& ref : area) {
        engine::Collider* collider = ref.Get();
        auto* entity = collider != nullptr ? collider->GetGameObject().GetComponent<player::HitEntity>() : nullptr;
        if (entity != nullptr && !IsPlayer(entity)) StandardHit(*entity, damage * 0.2f);
    }
}

void NightclawSkillOne::FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area) {
    SpawnSkillFx("Nightclaw_Kick", GetTransform().Position() + engine::Vector3{0, 0.05f, 0});
    ApplyImpact(area);
}

}  // namespace game::combat
