#pragma once

#include "engine/scenes/prefabs.h"
#include "items_shop/items/game_item.h"

namespace game::items_shop {

// A vehicle: the template of the drivable vehicle it stands for. (So far what the quests
// summon; the garage's speed and acceleration come with the garage.)
class GameItemVehicle : public GameItem {
public:
    explicit GameItemVehicle(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Vehicle; }

    engine::Prefab VehiclePrefab;
};

}  // namespace game::items_shop
