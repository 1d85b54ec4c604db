/*
 * Strikes at once within TriggerSkill, from a single position used for both effect and search. The
 * sound and the camera routine belong to StartSkill, so they do not depend on the trigger.
 */
#include "combat/skills/weaver_skill_three.h"

#include "combat/skills/skill_fx.h"
#include "core/audio/audio_manager.h"
#include "engine/core/game_object.h"
#include "missions/extra/transformer_log_helpler.h"

namespace game::combat {

void WeaverSkillThree::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(3);
    camTf.Reset(MainCameraTransform());
    if (core::AudioManager* audio = core::AudioManager::Instance()) audio->PlayOneShot("weaver_skill_3", 1);
    CamView view;
    view.pause = 2.5f;
    view.awayTime = 0.5f;
    view.firstWait = 0.5f;
    // The three steps listed here must agree with the closingCount below.
    view.closing = {Shake(1), Wait(1), Return(1)};
    view.closingCount = 3;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void WeaverSkillThree::TriggerSkill() {
    const engine::Vector3 here = GetTransform().Position();
    SpawnSkillFx("Weaver_Kick", here);
    AreaList area(areaSpares);
    CollectArea(here, arenaRange, layerMasks, area);
    ApplyImpact(area);
}

}  // namespace game::combat
