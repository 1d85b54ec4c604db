#pragma once

#include "combat/skills/lady_wolf_slash_kick_skill.h"

namespace game::combat {

// LadyWolf's fifth skill: two slashes and a finishing kick, quicker than the second's.
class LadyWolfSkillFive : public LadyWolfSlashKickSkill {
public:
    explicit LadyWolfSkillFive(engine::GameObject& owner);
};

}  // namespace game::combat
