/*
 * Fills the row: both slashes come 0.75 s after the trigger, mirrored in offset and tilt.
 */
#include "combat/skills/lady_wolf_skill_three.h"

namespace game::combat {

LadyWolfSkillThree::LadyWolfSkillThree(engine::GameObject& owner)
    : LadyWolfSlashSkill(owner,
                         {"LadyWolfSkillThree", 3, 2.5f, 0.75f, 0.75f, {{{0.75f, 0, 0}, -45}, {{-0.75f, 0, 0}, 45}}}) {}

}  // namespace game::combat
