/*
 * Lands two slashes of a tenth of the damage and then a full-strength kick. StartSkill prepares
 * the camera and the base timers, and TriggerSkill starts the blows. An entity in reach of all
 * three takes 0.1 + 0.1 + 1 = 1.2 times the damage.
 */
#include "combat/skills/nightclaw_skill_four.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void NightclawSkillFour::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(4);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = 3;
    view.awayTime = 1;
    view.firstWait = 1.5f;
    view.closing[0] = ShakeAndReturn(1, 1, 1);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void NightclawSkillFour::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine NightclawSkillFour::IE_FillMat() {
    AreaList area(areaSpares);
    // Gathered at the trigger for the kick about 1.1 s later, into a separate list because the
    // slashes reuse the overlap buffer.
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    co_await engine::NextFrame{};
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 2, layerMasks, "Slash", -95, 0);
    co_await engine::WaitForSeconds{0.55f};
    // The offset of 1 lifts only the effect by 1 m; the damage stays centred on the point.
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 2, layerMasks, "Slash", -155, 1);
    co_await engine::WaitForSeconds{0.55f};
    FinishingKick(area);
}

void NightclawSkillFour::checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name,
                                         float angle, float offset) {
    CheckDamageKick(point, radius, mask, name, angle, offset, 0.1f);
}

void NightclawSkillFour::FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area) {
    SpawnSkillFx("Nightclaw_Kick", GetTransform().Position() + engine::Vector3{0, 0.05f, 0});
    ApplyImpact(area);
}

}  // namespace game::combat
