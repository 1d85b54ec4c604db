#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class EventTrigger;
class Image;
}  // namespace engine

namespace game::camera_controls {
class ButtonHandler;
}

namespace game::combat {
class PlayerCharacterSkill;
class PlayerSkillController;
}  // namespace game::combat

namespace game::interface {

// The HUD button of one skill slot: a touch holds the virtual button named by the skill's
// axis name, so the skill reads one press edge.
class SkillButton : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes the skill's axis name and icon and tells the skill which button it has.
    void Setup(combat::PlayerCharacterSkill& skill);
    // The advert badge on or off.
    void ShowAdsIcon(bool value);
    const std::string& AxisName() const { return axisName; }

    engine::Ref<combat::PlayerSkillController> skillController;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> adsIcon;

protected:
    void Awake() override;

private:
    std::string axisName;
    engine::Ref<camera_controls::ButtonHandler> handler;
    engine::Subscription pressJoin_;
    engine::Subscription releaseJoin_;
};

}  // namespace game::interface
