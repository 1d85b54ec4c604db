#include "combat/skills/lady_wolf_skill_four.h"

namespace game::combat {

// The camera rests as long as the skill's clip.
LadyWolfSkillFour::LadyWolfSkillFour(engine::GameObject& owner)
    : LadyWolfSlashSkill(owner, {"LadyWolfSkillFour", 4, std::nullopt, 1, 1, {{{0, 0, 0}, -30}}}) {}

}  // namespace game::combat
