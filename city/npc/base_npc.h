#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace game::player {
class HitEntity;
}

namespace game::city {

enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

// An NPC's temperament when it fights.
enum class ActionType { Coward = 0, Neutral = 1, Agressive = 2 };

// The NPC body (here: its links and its alarm entry).
class BaseNPC : public engine::Behaviour {
public:
    struct NpcLinks {
        ActionType SmartActionType = ActionType::Neutral;
    };

    using Behaviour::Behaviour;

    // A disturbance the NPC must react to; the controllers listen.
    virtual void OnAlarm(player::HitEntity* disturber) { Alarmed.Invoke(disturber); }

    NPCControllerType QuietControllerType = NPCControllerType::Pedestrian;
    NpcLinks SpecificNpcLinks;
    engine::Event<player::HitEntity*> Alarmed;
};

}  // namespace game::city
