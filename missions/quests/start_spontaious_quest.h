#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "items_shop/items/game_item.h"

namespace game::missions {

// The spontaneous quests of the city. (So far the drawn rewards that the purchase offer sells.)
class StartSpontaiousQuest : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The scene's component; throws engine::InstanceMissing when there is none.
    static StartSpontaiousQuest& Instance() {
        return engine::Instance<StartSpontaiousQuest>::Require("StartSpontaiousQuest is not initialized");
    }
    static bool InstanceExists() { return engine::Instance<StartSpontaiousQuest>::Exists(); }

    // The drawn reward car and weapon, or none.
    engine::Ref<items_shop::GameItem> rewardItemCar;
    engine::Ref<items_shop::GameItem> rewardItemWeapon;

protected:
    void Awake() override { engine::Instance<StartSpontaiousQuest>::Claim(*this); }
};

}  // namespace game::missions
