/*
 * Splits the skill into two routines: StartSkill sends the camera through IE_CamView, and
 * TriggerSkill leaves the burst itself to IE_Trigger.
 */
#include "combat/skills/vanguard_skill_four.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::combat {

void VanguardSkillFour::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(4);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.firstWait = 0.81f;
    // closingCount below states how many entries of closing are filled, so the two change
    // together.
    view.closing[0] = ShakeAndReturn(1, 1);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void VanguardSkillFour::TriggerSkill() {
    StartRoutine(IE_Trigger());
}

engine::Routine VanguardSkillFour::IE_Trigger() {
    co_await engine::WaitForSeconds{0.31f};
    // Read after the wait, so effect and search share the place held at 0.31 s.
    const engine::Vector3 here = GetTransform().Position();
    SpawnSkillFx("Vanguard_BallEneegy", here);
    AreaList area(areaSpares);
    CollectArea(here, arenaRange, layerMasks, area);
    ApplyImpact(area);
}

}  // namespace game::combat
