#pragma once

#include <map>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::player {
class HitEntity;
}

namespace game::city {

enum class NPCControllerType { None = -1, Simple = 0, Smart = 1, Pedestrian = 2 };

// An NPC's temperament when it fights.
enum class ActionType { Coward = 0, Neutral = 1, Agressive = 2 };

// The NPC body (here: its links, its alarm entry and the swap of its controllers).
class BaseNPC : public engine::Behaviour {
public:
    struct NpcLinks {
        ActionType SmartActionType = ActionType::Neutral;
    };

    using Behaviour::Behaviour;

    // A disturbance the NPC must react to; the controllers listen.
    virtual void OnAlarm(player::HitEntity* disturber) { Alarmed.Invoke(disturber); }

    // Switches on the controller of that type (and off the others) and hands it out; null
    // when the NPC has none of that type.
    virtual engine::Behaviour* ChangeController(NPCControllerType type) {
        CurrentControllerType = type;
        engine::Behaviour* chosen = nullptr;
        for (auto& [kind, controller] : controllers) {
            engine::Behaviour* c = controller.Get();
            if (c == nullptr) continue;
            c->SetEnabled(kind == type);
            if (kind == type) chosen = c;
        }
        return chosen;
    }

    NPCControllerType QuietControllerType = NPCControllerType::Pedestrian;
    NPCControllerType CurrentControllerType = NPCControllerType::None;
    // The NPC's controllers by type (prefab data).
    std::map<NPCControllerType, engine::Ref<engine::Behaviour>> controllers;
    NpcLinks SpecificNpcLinks;
    engine::Event<player::HitEntity*> Alarmed;
};

}  // namespace game::city
