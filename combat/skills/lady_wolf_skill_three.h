#pragma once

#include "combat/skills/lady_wolf_slash_skill.h"

namespace game::combat {

// LadyWolf's third skill: a crossed double slash beside the slash point.
class LadyWolfSkillThree : public LadyWolfSlashSkill {
public:
    explicit LadyWolfSkillThree(engine::GameObject& owner);
};

}  // namespace game::combat
