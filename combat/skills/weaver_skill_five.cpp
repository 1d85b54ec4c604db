/*
 * Plays the lightning in two beats: a trail on the hand at the trigger, then the bolt, shake and
 * area hit 0.8 s later. StartSkill handles the camera, and HandPoint finds where both effects
 * begin.
 */
#include "combat/skills/weaver_skill_five.h"

#include "combat/heroes/zorvik_player_character.h"
#include "combat/skills/skill_fx.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/player.h"

namespace game::combat {

void WeaverSkillFive::StartSkill() {
    missions::TransformerLogHelpler::UseSkill(5);
    camTf.Reset(MainCameraTransform());
    CamView view;
    view.pause = 2;
    view.awayTime = 0.5f;
    view.firstWait = 1.5f;
    view.closing[0] = Return(0.5f);
    view.closingCount = 1;
    StartRoutine(IE_CamView(view));
    StartSkillBase();
}

void WeaverSkillFive::TriggerSkill() {
    StartRoutine(IE_ShowSkill());
}

engine::Transform& WeaverSkillFive::HandPoint() {
    const player::Player* body = player.Get();
    const engine::GameObject* model = body != nullptr ? body->rootModel.Get() : nullptr;
    const auto* parts = model != nullptr ? model->GetComponent<ZorvikPlayerCharacter>() : nullptr;
    // Each link from player to palm may be null, and a gap anywhere falls through to the warning
    // and the skill's own transform. The caller therefore gets a usable reference in every case.
    if (engine::Transform* palm = parts != nullptr ? parts->stuffHelper.RightPalmPlaceholder.Get() : nullptr)
        return *palm;
    engine::Log::Warning("WeaverSkillFive: the hero model has no right palm; the lightning leaves the skill");
    return GetTransform();
}

engine::Routine WeaverSkillFive::IE_ShowSkill() {
    engine::Transform* hand = &HandPoint();
    if (engine::Transform* trail = SpawnSkillFx("LightningTrail", hand->Position())) {
        // It follows the hand while the hand moves.
        trail->SetParent(hand, false);
        // Parented without keeping its world place, then set to zero, the trail sits exactly on
        // the hand.
        trail->SetLocalPosition({0, 0, 0});
    }
    // The hand may be destroyed during the wait, which would leave the raw pointer dangling. The
    // reference shows that, and the skill's transform then takes its place.
    engine::Ref<engine::Transform> handRef(hand);
    co_await engine::WaitForSeconds{0.8f};
    hand = handRef ? handRef.Get() : &GetTransform();
    SpawnSkillFx("Weaver_Lightning", hand->Position() + engine::Vector3{0, 0.35f, 0});
    if (engine::Transform* cam = MainCameraTransform()) ShakeCamera(*cam, 1);
    AreaList area(areaSpares);
    // The search is centred on the skill object, not on the hand from which the bolt is shown.
    CollectArea(GetTransform().Position(), arenaRange, layerMasks, area);
    ApplyImpact(area);
}

}  // namespace game::combat
