/*
 * Plain public data for one rig: references to its parts, a camera mode, a collision config name
 * and ability switches. The class adds no logic or checks of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "camera_controls/camera/modes2.h"
#include "camera_controls/input/controls_type.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::player {
class AnimationController;
class Player;
class PlayerInitializer;
}  // namespace game::player

namespace game::combat {

class PlayerSkillController;
class WeaponController;

// The setup record of a hero rig: its parts and which abilities' controls it shows.
class PlayerSetuperHelper : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<player::Player> PlayerScript;
    // The namespace prefix is needed here because the member bears the same name as its type.
    engine::Ref<combat::WeaponController> WeaponController;
    engine::Ref<player::AnimationController> AnimationController;
    engine::Ref<PlayerSkillController> SkillController;
    engine::Ref<player::PlayerInitializer> Initializer;
    camera_controls::Modes2::Type CameraModeType = camera_controls::Modes2::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";
    // This switch and the three below start off, so a rig turns on just what it needs.
    bool Rope = false;
    bool SuperFly = false;
    bool SuperKick = false;
    bool EnableSkills = false;
    std::vector<camera_controls::ControlsType> TransformationControlsPanels;
};

}  // namespace game::combat
