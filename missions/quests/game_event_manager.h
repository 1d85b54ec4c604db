#pragma once

#include "city/factions/faction.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/types.h"

namespace game::player {
class HitEntity;
}

namespace game::missions {

// The quest event hub: hands world events to the current task of every running quest.
class GameEventManager : public engine::Behaviour {
public:
    // The events of the hub; quests join them.
    struct Events {
        engine::Event<engine::Vector3, city::Faction, player::HitEntity*, player::HitEntity*> NpcKilled;

        // A kill: position, the victim's faction, the victim and its killer.
        void NpcKilledEvent(engine::Vector3 position, city::Faction npcFaction, player::HitEntity* victim,
                            player::HitEntity* killer) {
            NpcKilled.Invoke(position, npcFaction, victim, killer);
        }
    };

    explicit GameEventManager(engine::GameObject& owner) : Behaviour(owner) {}
    ~GameEventManager() override {
        if (instance_ == this) instance_ = nullptr;
    }

    // The live hub, or null.
    static GameEventManager* Instance() { return instance_; }

    Events Event;

protected:
    void Awake() override { instance_ = this; }

private:
    static inline GameEventManager* instance_ = nullptr;
};

}  // namespace game::missions
