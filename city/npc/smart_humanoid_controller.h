#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::player {
class HitEntity;
}

namespace game::city {

// The fighting NPC controller. (So far the maniac mark, which makes it attack on its own, its
// sighted targets and the way back to its plain behaviour; the fight itself comes with the
// city's NPCs.)
class SmartHumanoidController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Once to the primary or secondary list; nothing before initialisation, for none, a friend,
    // itself or one of its own children.
    void AddTarget(player::HitEntity* newTarget, bool toSecondary);
    // From both lists; a player lost from sight stays.
    void RemoveTarget(player::HitEntity* oldTarget, bool fromSighnLine);
    // Once: every hit of the NPC restarts its search timer, and it goes back to its plain
    // behaviour 0.5 s after the search ends.
    void InitBackToDummyLogic();

    bool IsManiac = false;
    bool IsInited = false;
    bool VehiclesAsTargets = false;
    // The action state 3 keeps its primary targets.
    int actionState = 0;
    // The entity of the NPC the controller drives.
    engine::Ref<player::HitEntity> self;
    std::vector<engine::Ref<player::HitEntity>> primaryTargets;
    std::vector<engine::Ref<player::HitEntity>> secondaryTargets;
    bool backToDummyInited = false;
    float backToSearchTime = 0;
    float searchTimer = 0;

private:
    engine::Subscription hitJoin_;
};

}  // namespace game::city
