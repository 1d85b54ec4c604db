#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/recorders/recorder.h"

namespace engine {
class Transform;
}
namespace game::combat {
class PlayerCharacterSkill;
class PlayerSkillController;
class SuperKick;
}  // namespace game::combat
namespace game::core {
class PseudoDynamicObject;
}
namespace game::player {
class Player;
}

namespace app {

// The hero's abilities: the hero model loaded with its equipped abilities, the kicks pressed and
// what each struck, the props kicked loose, the skill starts by skill, and the free uses left.
class HeroesRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int kicks_ = 0;
    float lastKickTimer_ = 0;
    std::vector<std::string> kicked_;
    std::vector<engine::Ref<game::core::PseudoDynamicObject>> kickedProps_;
    // Kicked props seen loose; a death's streaming refresh puts props back in place later.
    int kickedLoose_ = 0;
    std::map<std::string, int> skillStarts_;
    std::map<std::string, float> lastCooldown_;
    // The hero the timers above belong to: a later city's hero starts them afresh.
    engine::Ref<game::player::Player> timersOf_;
    // The hero's kick and skill controller (parts of its rig, found once per body) and the skills
    // under its skill root (found again when the root's children change).
    engine::Ref<game::combat::SuperKick> kick_;
    engine::Ref<game::combat::PlayerSkillController> skillController_;
    engine::Ref<const engine::Transform> skillRoot_;
    int skillRootChildren_ = -1;
    struct Skill {
        engine::Ref<game::combat::PlayerCharacterSkill> skill;
        float* lastCooldown;  // its entry in lastCooldown_
    };
    std::vector<Skill> skills_;
    // The hero as found a frame before: a hero just made restores its timers from the profile in
    // its first frame, and that is where counting starts, not a start.
    engine::Ref<game::player::Player> heroBefore_;
};

}  // namespace app
