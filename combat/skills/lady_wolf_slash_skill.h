#pragma once

#include <optional>
#include <vector>

#include "combat/skills/player_character_skill.h"

namespace game::combat {

// Slashes beside the slash point, then the impact on the area collected at the trigger:
// LadyWolf's third and fourth skills, which differ only in their row of values.
class LadyWolfSlashSkill : public PlayerCharacterSkill {
public:
    // One "Slash_LadyWolf": where beside the slash point (world axes) and its tilt in degrees.
    struct Slash {
        engine::Vector3 offset{0};
        float angle = 0;
    };
    // What tells the skills apart.
    struct Row {
        const char* name;            // the class name, as the analytics event spells it
        int slot;                    // the play log's skill slot
        std::optional<float> pause;  // the camera modes' rest; none: as long as the skill's clip
        float cameraWait;            // the camera waits away this long before its shake
        float slashWait;             // from the trigger to the slashes
        std::vector<Slash> slashes;
    };

    LadyWolfSlashSkill(engine::GameObject& owner, Row row);

    void StartSkill() override;
    void TriggerSkill() override;
    const char* SkillName() const override { return row.name; }

    engine::Ref<engine::Transform> slashPoint;

private:
    engine::Routine IE_FillMat();
    // A "Slash_LadyWolf" at the point, turned with the hero, its first child tilted by angle.
    void SpawnSlash(engine::Vector3 at, float angle);

    Row row;
};

}  // namespace game::combat
