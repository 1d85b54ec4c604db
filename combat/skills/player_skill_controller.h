#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::combat {

// The hero's skills on the player body: whether one is running and whether they are enabled.
// (So far what the body reads; the skills, their buttons and the advert window come with the
// hero skills.)
class PlayerSkillController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The player manager's set-up of the default hero: skills are always enabled (the argument
    // is not consulted) and their root is switched on.
    void Initialize(bool enableSkillsArgument);
    // The player initialiser's step; nothing to do.
    void Initialization() {}

    // Any skill of the hero is running.
    bool IsOnSkill() const { return isOnSkill; }
    void SetIsOnSkill(bool value) { isOnSkill = value; }

    engine::Ref<engine::GameObject> Skill_Root;
    bool enableSkills = false;

private:
    bool isOnSkill = false;
};

}  // namespace game::combat
