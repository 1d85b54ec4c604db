/*
 * Waits 0.9 s after the trigger, then spawns the ball and applies a full-strength impact around
 * the same spot. StartSkill prepares the camera and the base timers.
 */
#include "combat/skills/nightclaw_skill_three.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void NightclawSkillThree::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(3);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = 3;
    view.awayTime = 1;
    view.firstWait = 1.5f;
    view.closing[0] = ShakeAndReturn(1, 1);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void NightclawSkillThree::TriggerSkill() {
    StartRoutine(IE_Trigger());
}

engine::Routine NightclawSkillThree::IE_Trigger() {
    co_await engine::WaitForSeconds{0.9f};
    // Read after the wait, so the burst follows a hero who has moved; one copy keeps effect and
    // blow centred together.
    const engine::Vector3 here = GetTransform().Position();
    SpawnSkillFx("Nightclaw_Ball", here);
    AreaList area(areaSpares);
    CollectArea(here, arenaRange, layerMasks, area);
    ApplyImpact(area);
}

}  // namespace game::combat
