/*
 * Throws a spear 1.4 s after the trigger and blows it up 0.5 s later. The area is gathered only at
 * the explosion, so those near the target at that moment are struck at full damage. The camera
 * stays in place and just shakes.
 */
#include "combat/skills/nightclaw_skill_five.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void NightclawSkillFive::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(5);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    // Without the move there is nothing to undo, so closing holds no return step.
    view.move = false;
    view.firstWait = 1;
    view.closing = {Wait(1), Shake(1)};
    view.closingCount = 2;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void NightclawSkillFive::TriggerSkill() {
    StartRoutine(IE_Trigger());
}

engine::Routine NightclawSkillFive::IE_Trigger() {
    co_await engine::WaitForSeconds{1.4f};
    engine::Transform* target = targetPoint.Get();
    if (target == nullptr) co_return;
    if (engine::Transform* spear =
            SpawnSkillFx("Nightclaw_Spear", GetTransform().Position() + engine::Vector3{0, 1, 0})) {
        spear->LookAt(*target);
        engine::Tweens::Move(*spear, target->Position(), 0.5f);
    }
    // This wait equals the spear's flight time; change both together.
    co_await engine::WaitForSeconds{0.5f};
    // The target may have moved or gone during the flight, so it is looked up again.
    target = targetPoint.Get();
    if (target == nullptr) co_return;
    SpawnSkillFx("Nightclaw_Spear_Explosion", target->Position());
    AreaList area(areaSpares);
    CollectArea(target->Position(), arenaRange, layerMasks, area);
    ApplyImpact(area);
}

}  // namespace game::combat
