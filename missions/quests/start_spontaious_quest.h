#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "items_shop/items/game_item.h"

namespace engine {
class Transform;
}

namespace game::missions {

class QuestNodeBuyItem;

// The spontaneous quests of the city: one of the candidate branches of buy-item quests, in
// which the player tries a random car or weapon not owned yet, and the rewards drawn for it.
class StartSpontaiousQuest : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The scene's component; throws engine::InstanceMissing when there is none.
    static StartSpontaiousQuest& Instance() {
        return engine::Instance<StartSpontaiousQuest>::Require("StartSpontaiousQuest is not initialized");
    }
    static bool InstanceExists() { return engine::Instance<StartSpontaiousQuest>::Exists(); }
    static StartSpontaiousQuest* InstanceOrNull() { return engine::Instance<StartSpontaiousQuest>::Get(); }

    // Without a branch draws a weapon and a car; with one, the reward each of its offers asks
    // for, dropping the branch when a draw yields none.
    void RandomiseTheRewards();
    // Puts the reward car at the position (taking back one summoned before).
    void SummonCar(engine::Vector3 position);
    void HideTheCar();
    // A random entry the player does not own, else the first one not owned; null when all are
    // owned or there are none.
    items_shop::GameItem* takeRandomItemFromArray(const std::vector<engine::Ref<items_shop::GameItem>>& items);
    // The catalogue items on the transforms' objects.
    static std::vector<engine::Ref<items_shop::GameItem>> takeAGameItemArray(
        const std::vector<engine::Transform*>& transforms);
    // Drops the branch when the reward one of its offers asks for is none (bought meanwhile).
    void DeactivateSpontatiousQuestInCaseIfItemIsBought();

    // Chance, 0 to 1, that a due attempt is made; a negative value becomes 1 at start.
    float probability = 1;
    float timeBeforQuestRun = 300;
    // The branches' authoring nodes; each object's name is the Name of its quest.
    std::vector<engine::Ref<engine::GameObject>> spontaneousQuestBranches;
    std::vector<engine::Ref<items_shop::GameItem>> bunchOfWeaponRewards;
    std::vector<engine::Ref<items_shop::GameItem>> bunchOfVehicleRewards;
    // The chosen branch; null when none can run.
    engine::Ref<engine::GameObject> spontaneousQuestBranche;
    // The drawn reward car and weapon, or none.
    engine::Ref<items_shop::GameItem> rewardItemCar;
    engine::Ref<items_shop::GameItem> rewardItemWeapon;
    engine::Ref<engine::GameObject> questCar;
    // Price factor of the purchase offer.
    static constexpr float kDefaultDiscountValue = 0.3f;
    float discountValue = kDefaultDiscountValue;

protected:
    void Awake() override { engine::Instance<StartSpontaiousQuest>::Claim(*this); }
    void Start() override;

private:
    // The buy-item quest nodes of the chosen branch, the branch's own included.
    std::vector<QuestNodeBuyItem*> BranchOffers() const;
};

}  // namespace game::missions
