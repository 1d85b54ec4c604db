/*
 * Only hands fixed values to the slash-kick base class, which does the work.
 */
#include "combat/skills/lady_wolf_skill_five.h"

namespace game::combat {

LadyWolfSkillFive::LadyWolfSkillFive(engine::GameObject& owner)
    : LadyWolfSlashKickSkill(owner, {"LadyWolfSkillFive", 5, 0.05f, -60, 0.35f, 60, 0.7f}) {}

}  // namespace game::combat
