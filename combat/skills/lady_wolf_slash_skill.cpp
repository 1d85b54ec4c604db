/*
 * Shows a row of slash effects and, in the same step, applies one full-strength impact to the
 * colliders gathered at the trigger. The slashes carry no damage of their own, so their number and
 * places change only the look. StartSkill starts the camera and the base timers, and TriggerSkill
 * starts the routine that waits, spawns and strikes.
 */
#include "combat/skills/lady_wolf_slash_skill.h"

#include <utility>

#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/player.h"

namespace game::combat {

LadyWolfSlashSkill::LadyWolfSlashSkill(engine::GameObject& owner, Row row)
    : PlayerCharacterSkill(owner), row(std::move(row)) {}

void LadyWolfSlashSkill::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(row.slot);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = row.pause.value_or(ClipLength());
    view.awayTime = 1;
    view.firstWait = row.cameraWait;
    view.closing = {Shake(0.5f), Wait(0.75f), Return(0.75f)};
    view.closingCount = 3;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void LadyWolfSlashSkill::TriggerSkill() {
    StartRoutine(IE_FillMat());
}

engine::Routine LadyWolfSlashSkill::IE_FillMat() {
    AreaList area(areaSpares);
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    // The area was gathered before this wait, so a victim who walks off meanwhile is still struck.
    co_await engine::WaitForSeconds{row.slashWait};
    // A missing slash point costs only the effects; the impact below still lands.
    if (engine::Transform* point = slashPoint.Get()) {
        // Offsets along the world's axes, whichever way the hero faces.
        for (const Slash& slash : row.slashes) SpawnSlash(point->Position() + slash.offset, slash.angle);
    }
    ApplyImpact(area);
}

void LadyWolfSlashSkill::SpawnSlash(engine::Vector3 at, float angle) {
    engine::Transform* slash = SpawnSkillFx("Slash_LadyWolf", at);
    if (slash == nullptr) return;
    const player::Player* body = player.Get();
    slash->SetLocalRotation(body != nullptr ? body->GetTransform().Rotation() : engine::Quaternion(1, 0, 0, 0));
    slash->SetLocalScale({1, 1, 1});
    // The tilt goes on the child, so it adds to the hero's facing set on the root.
    if (engine::Transform* tilt = slash->ChildCount() > 0 ? slash->GetChild(0) : nullptr)
        tilt->SetLocalRotation(engine::Euler(0, 0, angle));
}

}  // namespace game::combat
