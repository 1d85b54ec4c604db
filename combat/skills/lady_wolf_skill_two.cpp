#include "combat/skills/lady_wolf_skill_two.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void LadyWolfSkillTwo::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(2);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.firstWait = 1.65f;
    view.closing = {Shake(1), Wait(0.35f), Return(1)};
    view.closingCount = 3;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void LadyWolfSkillTwo::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine LadyWolfSkillTwo::IE_FillMat() {
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    co_await engine::WaitForSeconds{0.15f};
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 2, layerMasks, "Slash_LadyWolf", -70, 0);
    co_await engine::WaitForSeconds{0.5f};
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 2, layerMasks, "Slash_LadyWolf", 40, 0);
    co_await engine::WaitForSeconds{0.6f};
    FinishingKick(area);
}

void LadyWolfSkillTwo::checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name,
                                       float angle, float offset) {
    CheckDamageKick(point, radius, mask, name, angle, offset, 0.1f);
}

void LadyWolfSkillTwo::FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area) {
    SpawnSkillFx("LadyWolf_Kick", GetTransform().Position() + engine::Vector3{0, 0.05f, 0});
    ApplyImpact(area);
}

}  // namespace game::combat
