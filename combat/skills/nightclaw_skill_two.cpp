/*
 * Lands three light blows at slashPoint, then a full-strength kick on the colliders gathered at
 * the trigger. StartSkill prepares the camera and the base timers, and TriggerSkill starts the
 * blows. Each light blow looks for victims afresh, so the kick can strike someone whom the others
 * missed, and the other way round.
 */
#include "combat/skills/nightclaw_skill_two.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void NightclawSkillTwo::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(2);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.firstWait = 3.15f;
    view.closing[0] = ShakeAndReturn(1, 1, 0.35f);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void NightclawSkillTwo::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine NightclawSkillTwo::IE_FillMat() {
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    // After this frame the remaining light blows fall 0.8 and 1.6 s later and the kick at 2.75 s.
    co_await engine::NextFrame{};
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 2, layerMasks, "Slash");
    co_await engine::WaitForSeconds{0.8f};
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 2, layerMasks, "Nightclaw_Impact");
    co_await engine::WaitForSeconds{0.8f};
    // slashPoint is looked up again after each wait, as it may be gone by then; a missing point
    // skips just that blow.
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 2, layerMasks, "Nightclaw_Impact");
    co_await engine::WaitForSeconds{1.15f};
    FinishingKick(area);
}

void NightclawSkillTwo::checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name) {
    CheckDamageKick(point, radius, mask, name, -25, 0, 0.1f);
}

void NightclawSkillTwo::FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area) {
    SpawnSkillFx("Nightclaw_Kick", GetTransform().Position() + engine::Vector3{0, 0.05f, 0});
    ApplyImpact(area);
}

}  // namespace game::combat
