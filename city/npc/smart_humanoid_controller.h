#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::player {
class HitEntity;
}

namespace game::city {

// The fighting NPC controller. (So far: the maniac mark, which makes it attack on its own, the
// targets it is given and its return to quiet logic; the fight comes with the city's NPCs.)
class SmartHumanoidController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Once to the primary or secondary list; nothing before initialisation, for none or itself.
    void AddTarget(player::HitEntity* newTarget, bool toSecondary) {
        if (!IsInited || newTarget == nullptr || newTarget == self.Get()) return;
        auto& list = toSecondary ? secondaryTargets : primaryTargets;
        for (const auto& known : list) {
            if (known.Get() == newTarget) return;
        }
        list.emplace_back(newTarget);
    }
    // Once: the NPC goes back to its plain behaviour half a second after the fight.
    void InitBackToDummyLogic() {
        if (backToDummyLogic) return;
        backToDummyLogic = true;
        backToSearchTime = 0.5f;
    }

    bool IsManiac = false;
    bool IsInited = false;
    engine::Ref<player::HitEntity> self;
    std::vector<engine::Ref<player::HitEntity>> primaryTargets;
    std::vector<engine::Ref<player::HitEntity>> secondaryTargets;
    bool backToDummyLogic = false;
    float backToSearchTime = 0;
};

}  // namespace game::city
