/*
 * Defines the calls by which the world reports to the quests, such as kills, picked-up items,
 * reached points, vehicle changes and finished defenses. GameEventManager::GameEvent implements
 * them, and a defense point, for one, reaches it through the manager's Event field. Hit entities,
 * vehicles, items and tasks are only declared here, which is enough because they pass as pointers.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/types.h"
#include "missions/quests/qwest_pickup_type.h"
#include "vocabulary/city/faction.h"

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

class BaseTask;

// The quest event sink: what the world tells the quests. The order of the operations is fixed.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void NpcKilledEvent(engine::Vector3 position, city::Faction npcFaction, player::HitEntity* victim,
                                player::HitEntity* killer) = 0;
    virtual void PickedQwestItemEvent(engine::Vector3 position, QwestPickupType pickupType, BaseTask* relatedTask) = 0;
    virtual void PointReachedEvent(engine::Vector3 position, BaseTask* task) = 0;
    virtual void PointReachedByVehicleEvent(engine::Vector3 position, BaseTask* task,
                                            vehicles::DrivableVehicle* vehicle) = 0;
    virtual void GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) = 0;
    virtual void GetOutVehicleEvent(vehicles::DrivableVehicle* vehicle) = 0;
    virtual void PickUpCollectionEvent(const std::string& collectionName) = 0;
    virtual void GetLevelEvent(int32_t level) = 0;
    virtual void GetShopEvent() = 0;
    virtual void VehicleDrawingEvent(vehicles::DrivableVehicle* vehicle) = 0;
    virtual void BuyItemEvent(items_shop::GameItem* item) = 0;
    // The task may be null: a defense point hands on its Task field, which starts out null.
    virtual void DefenseCompleteEvent(BaseTask* task) = 0;
};

}  // namespace game::missions
