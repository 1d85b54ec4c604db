#include "combat/skills/lady_wolf_skill_four.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void LadyWolfSkillFour::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(4);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = ClipLength();
    view.awayTime = 1;
    view.firstWait = 1;
    view.closing = {Shake(0.5f), Wait(0.75f), Return(0.75f)};
    view.closingCount = 3;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void LadyWolfSkillFour::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine LadyWolfSkillFour::IE_FillMat() {
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    co_await engine::WaitForSeconds{1};
    if (engine::Transform* point = slashPoint.Get()) Slash(point->Position(), -30);
    ApplyImpact(area);
}

void LadyWolfSkillFour::Slash(engine::Vector3 at, float angle) {
    engine::Transform* slash = SpawnSkillFx("Slash_LadyWolf", at);
    if (slash == nullptr) return;
    const player::Player* body = player.Get();
    slash->SetLocalRotation(body != nullptr ? body->GetTransform().Rotation() : engine::Quaternion(1, 0, 0, 0));
    slash->SetLocalScale({1, 1, 1});
    if (engine::Transform* tilt = slash->ChildCount() > 0 ? slash->GetChild(0) : nullptr)
        tilt->SetLocalRotation(engine::Euler(0, 0, angle));
}

}  // namespace game::combat
