/*
 * Turns touches on a HUD button into down and up states of a virtual axis. Awake joins the pointer
 * events, and Setup links the button to a skill by taking its axis name and giving the skill this
 * game object.
 */
#include "interface/hud/skill_button.h"

#include "camera_controls/input/button_handler.h"
#include "combat/skills/player_character_skill.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"

namespace game::interface {

void SkillButton::Awake() {
    auto* trigger = GetGameObject().GetComponent<engine::EventTrigger>();
    handler.Reset(GetGameObject().GetComponent<camera_controls::ButtonHandler>());
    if (trigger == nullptr || !handler) {
        engine::Log::Error("SkillButton needs its event trigger and button handler");
        return;
    }
    engine::Ref<SkillButton> self(this);
    pressJoin_ = trigger->Join(engine::EventTriggerType::PointerDown, [self](engine::BaseEventData&) {
        // The name is read at the time of the press, so Setup may come after Awake or be repeated
        // for another skill. Until a name is set, touches do nothing.
        if (self && self->handler && !self->axisName.empty()) self->handler->SetDownState(self->axisName);
    });
    releaseJoin_ = trigger->Join(engine::EventTriggerType::PointerUp, [self](engine::BaseEventData&) {
        if (self && self->handler && !self->axisName.empty()) self->handler->SetUpState(self->axisName);
    });
}

void SkillButton::Setup(combat::PlayerCharacterSkill& skill) {
    axisName = skill.GetAxisName();
    if (engine::Image* image = iconImage.Get()) image->SetSprite(skill.GetIcon());
    skill.TriggerSkillButton.Reset(&GetGameObject());
}

void SkillButton::ShowAdsIcon(bool value) {
    if (engine::Image* badge = adsIcon.Get()) badge->GetGameObject().SetActive(value);
}

}  // namespace game::interface
