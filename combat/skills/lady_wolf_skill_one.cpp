/*
 * Runs five blows of a quarter of the damage each, spread over 1.6 s. StartSkill sets up the
 * camera routine and the shared start, whose timer later calls TriggerSkill, and that starts the
 * routine with the blows. The first three are centred on the skill itself, the last two on
 * slashPoint, and each gathers its victims anew, so an entity can walk in or out between them.
 */
#include "combat/skills/lady_wolf_skill_one.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void LadyWolfSkillOne::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(1);
    // IE_CamView reads camTf and ends early if it is null, so it must be set before the routine
    // starts.
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.firstWait = 1.75f;
    view.closing[0] = Return(1);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void LadyWolfSkillOne::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine LadyWolfSkillOne::IE_FillMat() {
    // Counted from the trigger, the spin hits fall at 0.1, 0.3 and 0.5 s and the slashes at 1.3
    // and 1.6 s.
    co_await engine::WaitForSeconds{0.1f};
    SpawnSkillFx("Slash_LadyWolf_Loop", GetTransform().Position());
    takeDame();
    co_await engine::WaitForSeconds{0.2f};
    takeDame();
    co_await engine::WaitForSeconds{0.2f};
    takeDame();
    co_await engine::WaitForSeconds{0.8f};
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 3, layerMasks, "Slash_LadyWolf", -155, 0);
    co_await engine::WaitForSeconds{0.3f};
    if (engine::Transform* point = slashPoint.Get()) checkDamageKick(*point, 3, layerMasks, "Slash_LadyWolf", 50, 0);
}

void LadyWolfSkillOne::takeDame() {
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), 3, layerMasks, area);
    for (const engine::Ref<engine::Collider>& ref : area) {
        engine::Collider* collider = ref.Get();
        auto* entity = collider != nullptr ? collider->GetGameObject().GetComponent<player::HitEntity>() : nullptr;
        if (entity != nullptr && !IsPlayer(entity)) StandardHit(*entity, damage * 0.25f);
    }
}

void LadyWolfSkillOne::checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name,
                                       float angle, float offset) {
    CheckDamageKick(point, radius, mask, name, angle, offset, 0.25f);
}

}  // namespace game::combat
