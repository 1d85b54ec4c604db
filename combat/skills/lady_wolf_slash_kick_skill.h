#pragma once

#include <vector>

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Two partial slashes at the slash point and a finishing kick on the area collected at the
// trigger: LadyWolf's second and fifth skills, which differ only in their row of values.
class LadyWolfSlashKickSkill : public PlayerCharacterSkill {
public:
    // What tells the skills apart.
    struct Row {
        const char* name;   // the class name, as the analytics event spells it
        int slot;           // the play log's skill slot
        float firstWait;    // from the trigger to the first slash
        float firstAngle;   // its tilt, degrees
        float secondWait;   // then to the second slash
        float secondAngle;  // its tilt
        float kickWait;     // then to the finishing kick
    };

    LadyWolfSlashKickSkill(engine::GameObject& owner, const Row& row);

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return row.name; }

    engine::Ref<engine::Transform> slashPoint;

private:
    engine::Routine IE_FillMat();
    // A share of the damage within radius of the point; the effect turns with the hero, its first
    // child tilted by angle degrees.
    void checkDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name, float angle,
                         float offset);
    void FinishingKick(const std::vector<engine::Ref<engine::Collider>>& area);

    Row row;
};

}  // namespace game::combat
