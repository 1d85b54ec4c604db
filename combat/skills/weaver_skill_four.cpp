/*
 * Builds the shock wave up in a routine of two waits: a preparing effect after the first, the
 * strike after the second. The camera runs in its own routine from StartSkill.
 */
#include "combat/skills/weaver_skill_four.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::combat {

void WeaverSkillFour::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(4);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = 3;
    view.awayTime = 1;
    view.firstWait = 1;
    view.closing[0] = ShakeAndReturn(1.5f, 1);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void WeaverSkillFour::TriggerSkill() {
    StartRoutine(IE_ShowSkill());
}

engine::Routine WeaverSkillFour::IE_ShowSkill() {
    co_await engine::WaitForSeconds{0.5f};
    SpawnSkillFx("Weaver_Prepare", GetTransform().Position() + engine::Vector3{0, 2, 0});
    co_await engine::WaitForSeconds{0.4f};
    // Read anew, since the hero may have moved in the 0.4 s since the preparing effect. The
    // strike's effect and search both use this value.
    const engine::Vector3 here = GetTransform().Position();
    SpawnSkillFx("Weaver_Guitar", here + engine::Vector3{0, 0.25f, 0});
    AreaList area(areaSpares);
    CollectArea(here, arenaRange, layerMasks, area);
    ApplyImpact(area);
}

}  // namespace game::combat
