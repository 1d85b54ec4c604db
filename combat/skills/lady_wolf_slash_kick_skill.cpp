/*
 * Deals two light slashes and then a full-strength kick, with waits and tilts taken from the row.
 * StartSkill hands the camera to IE_CamView and arms the base timers; TriggerSkill then starts the
 * blows. The slashes look for victims when they land, while the kick strikes those gathered at the
 * trigger, wherever they have gone since.
 */
#include "combat/skills/lady_wolf_slash_kick_skill.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::combat {

LadyWolfSlashKickSkill::LadyWolfSlashKickSkill(engine::GameObject& owner, const Row& row)
    : PlayerCharacterSkill(owner), row(row) {}

void LadyWolfSlashKickSkill::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(row.slot);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.firstWait = 1.65f;
    // Shake does not hold the sequence up, so the return begins 0.35 s after the shake starts, 2 s
    // into the routine.
    view.closing = {Shake(1), Wait(0.35f), Return(1)};
    view.closingCount = 3;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void LadyWolfSlashKickSkill::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine LadyWolfSlashKickSkill::IE_FillMat() {
    // The kick's victims need a list of their own: each slash overwrites the shared overlap
    // buffer.
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    co_await engine::WaitForSeconds{row.firstWait};
    if (engine::Transform* point = slashPoint.Get())
        checkDamageKick(*point, 2, layerMasks, "Slash_LadyWolf", row.firstAngle, 0);
    co_await engine::WaitForSeconds{row.secondWait};
    if (engine::Transform* point = slashPoint.Get())
        checkDamageKick(*point, 2, layerMasks, "Slash_LadyWolf", row.secondAngle, 0);
    co_await engine::WaitForSeconds{row.kickWait};
    FinishingKick(area);
}

void LadyWolfSlashKickSkill::checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name,
                                             float angle, float offset) {
    CheckDamageKick(point, radius, mask, name, angle, offset, 0.1f);
}

void LadyWolfSlashKickSkill::FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area) {
    SpawnSkillFx("LadyWolf_Kick", GetTransform().Position() + engine::Vector3{0, 0.05f, 0});
    ApplyImpact(area);
}

}  // namespace game::combat
