#pragma once

#include "engine/scenes/prefabs.h"
#include "items_shop/items/game_item.h"

namespace game::items_shop {

// A vehicle: the template of the drivable vehicle it stands for, with its speed and
// acceleration read off the template when the catalogue assembles. The class-wide maxima are
// the info panel's slider ends.
class GameItemVehicle : public GameItem {
public:
    explicit GameItemVehicle(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Vehicle; }

    // Copies the template's top speed and acceleration and raises the class-wide maxima.
    void Init() override;
    // The first parameter is this item's template.
    bool SameParametrWithOther(const Parametrs& parametrs) const override;

    // Class-wide, for the World.
    static float& maxSpeed();
    static float& maxAcceleration();

    float Speed = 0;
    float Accelation = 0;
    engine::Prefab VehiclePrefab;
};

}  // namespace game::items_shop
