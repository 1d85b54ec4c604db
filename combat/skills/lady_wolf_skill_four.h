#pragma once

#include "combat/skills/lady_wolf_slash_skill.h"

namespace game::combat {

// LadyWolf's fourth skill: a single slash.
class LadyWolfSkillFour : public LadyWolfSlashSkill {
public:
    explicit LadyWolfSkillFour(engine::GameObject& owner);
};

}  // namespace game::combat
