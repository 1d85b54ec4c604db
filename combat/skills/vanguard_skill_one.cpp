/*
 * Resolves the whole strike inside the TriggerSkill call, with no wait of its own, while
 * StartSkill sets up the camera routine and then runs the shared start.
 */
#include "combat/skills/vanguard_skill_one.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::combat {

void VanguardSkillOne::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(1);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = 3;
    view.awayTime = 1;
    view.firstWait = 0.5f;
    // closingCount must match the number of steps listed here, three at present.
    view.closing = {Shake(1.5f), Wait(1.5f), Return(1)};
    view.closingCount = 3;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void VanguardSkillOne::TriggerSkill() {
    const engine::Vector3 here = GetTransform().Position();
    SpawnSkillFx("Vanguard_Kick", here);
    AreaList area(areaSpares);
    CollectArea(here, arenaRange, layerMasks, area);
    ApplyImpact(area);
}

}  // namespace game::combat
