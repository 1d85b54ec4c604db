/*
 * Fills the row: slashes 0.15 and 0.65 s after the trigger, kick at 1.25 s.
 */
#include "combat/skills/lady_wolf_skill_two.h"

namespace game::combat {

LadyWolfSkillTwo::LadyWolfSkillTwo(engine::GameObject& owner)
    : LadyWolfSlashKickSkill(owner, {"LadyWolfSkillTwo", 2, 0.15f, -70, 0.5f, 40, 0.6f}) {}

}  // namespace game::combat
