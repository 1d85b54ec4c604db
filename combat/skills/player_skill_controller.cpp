#include "combat/skills/player_skill_controller.h"

#include "engine/core/game_object.h"

namespace game::combat {

void PlayerSkillController::Initialize(bool) {
    enableSkills = true;
    if (engine::GameObject* root = Skill_Root.Get()) root->SetActive(true);
}

}  // namespace game::combat
