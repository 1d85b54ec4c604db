#pragma once

#include "city/factions/faction.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/math/types.h"

namespace game::player {
class HitEntity;
}

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::items_shop {
class GameItem;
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
        engine::Event<vehicles::DrivableVehicle*> GetIntoVehicle;
        engine::Event<vehicles::DrivableVehicle*> GetOutVehicle;
        // The player got into or out of that vehicle.
        void GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) { GetIntoVehicle.Invoke(vehicle); }
        void GetOutVehicleEvent(vehicles::DrivableVehicle* vehicle) { GetOutVehicle.Invoke(vehicle); }
        engine::Event<> GetShop;
        engine::Event<items_shop::GameItem*> BuyItem;
        // A quest offer was bought: the shop, then the bought item.
        void GetShopEvent() { GetShop.Invoke(); }
        void BuyItemEvent(items_shop::GameItem* item) { BuyItem.Invoke(item); }
    };

    explicit GameEventManager(engine::GameObject& owner) : Behaviour(owner) {}

    // The live hub, or null.
    static GameEventManager* Instance() { return engine::Instance<GameEventManager>::Get(); }

    Events Event;

protected:
    void Awake() override { engine::Instance<GameEventManager>::Claim(*this); }
};

}  // namespace game::missions
