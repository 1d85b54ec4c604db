#pragma once

#include "combat/skills/lady_wolf_slash_kick_skill.h"

namespace game::combat {

// LadyWolf's second skill: two slashes and a finishing kick.
class LadyWolfSkillTwo : public LadyWolfSlashKickSkill {
public:
    explicit LadyWolfSkillTwo(engine::GameObject& owner);
};

}  // namespace game::combat
