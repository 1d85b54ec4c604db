#include "combat/skills/lady_wolf_skill_three.h"

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::combat {

void LadyWolfSkillThree::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(3);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = 2.5f;
    view.awayTime = 1;
    view.firstWait = 0.75f;
    view.closing = {Shake(0.5f), Wait(0.75f), Return(0.75f)};
    view.closingCount = 3;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void LadyWolfSkillThree::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine LadyWolfSkillThree::IE_FillMat() {
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    co_await engine::WaitForSeconds{0.75f};
    if (engine::Transform* point = slashPoint.Get()) {
        // Offset along the world's x axis, whichever way the hero faces.
        Slash(point->Position() + engine::Vector3{0.75f, 0, 0}, -45);
        Slash(point->Position() - engine::Vector3{0.75f, 0, 0}, 45);
    }
    ApplyImpact(area);
}

void LadyWolfSkillThree::Slash(engine::Vector3 at, float angle) {
    engine::Transform* slash = SpawnSkillFx("Slash_LadyWolf", at);
    if (slash == nullptr) return;
    const player::Player* body = player.Get();
    slash->SetLocalRotation(body != nullptr ? body->GetTransform().Rotation() : engine::Quaternion(1, 0, 0, 0));
    slash->SetLocalScale({1, 1, 1});
    if (engine::Transform* tilt = slash->ChildCount() > 0 ? slash->GetChild(0) : nullptr)
        tilt->SetLocalRotation(engine::Euler(0, 0, angle));
}

}  // namespace game::combat
