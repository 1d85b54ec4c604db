/*
 * Chooses a spontaneous quest branch, draws the weapon and car its purchase offers give, and
 * handles the pooled quest car. The branch and the two drawn rewards are shared state: an offer
 * that cannot be filled clears the branch, and BranchOffers then returns nothing. Start draws
 * before it picks a branch, so with none preset both kinds of reward are filled. Later draws touch
 * just the kinds the branch offers.
 */
#include "missions/quests/start_spontaious_quest.h"

#include <algorithm>
#include <cstddef>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/quests/qwest_node.h"

namespace game::missions {
namespace {

// Without a shop manager nothing counts as owned, so items stay eligible for the draw.
bool Owned(const items_shop::GameItem* item) {
    const items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    return shop != nullptr && shop->BoughtAlredy(item);
}

}  // namespace

void StartSpontaiousQuest::Start() {
    RandomiseTheRewards();
    // Two branches take turns by the second of the start; a shorter list still gives one.
    const size_t count = spontaneousQuestBranches.size();
    if (count == 0) {
        engine::Log::Warning("StartSpontaiousQuest: no spontaneous quest branches");
        spontaneousQuestBranche.Reset();
    } else {
        const auto seconds = static_cast<size_t>(engine::Time::RealtimeSinceStartup());
        // Whole seconds pick the index: a start at 7.9 s with three branches gives 7 % 2 = 1. With
        // one branch the divisor is 1 and the index 0; entries past the second are not picked.
        spontaneousQuestBranche = spontaneousQuestBranches[seconds % std::min<size_t>(2, count)];
    }
    // A negative probability is replaced by 1, while zero is kept.
    if (probability < 0) probability = 1;
}

std::vector<QuestNodeBuyItem*> StartSpontaiousQuest::BranchOffers() const {
    const engine::GameObject* branch = spontaneousQuestBranche.Get();
    if (branch == nullptr) return {};
    return branch->GetComponentsInChildren<QuestNodeBuyItem>();
}

void StartSpontaiousQuest::RandomiseTheRewards() {
    if (!spontaneousQuestBranche) {
        rewardItemWeapon.Reset(takeRandomItemFromArray(bunchOfWeaponRewards));
        rewardItemCar.Reset(takeRandomItemFromArray(bunchOfVehicleRewards));
        return;
    }
    // The offers are a list returned by value, so clearing the branch inside the loop does not
    // disturb the iteration. Two offers of the same kind share one reward, and the later draw
    // replaces the earlier.
    for (const QuestNodeBuyItem* offer : BranchOffers()) {
        engine::Ref<items_shop::GameItem>& reward =
            offer->BuyItemReward.rewardIsACarNotAWeapon ? rewardItemCar : rewardItemWeapon;
        reward.Reset(takeRandomItemFromArray(offer->BuyItemReward.rewardIsACarNotAWeapon ? bunchOfVehicleRewards
                                                                                         : bunchOfWeaponRewards));
        // One offer without an item drops the whole branch, so no quest is started that has
        // nothing to sell.
        if (!reward) spontaneousQuestBranche.Reset();
    }
}

// Tries one random entry, then falls back to the first unowned one in list order. If index 2 is
// drawn but owned, the scan restarts at 0. Null means the list is empty or holds nothing the
// player lacks.
items_shop::GameItem* StartSpontaiousQuest::takeRandomItemFromArray(
    const std::vector<engine::Ref<items_shop::GameItem>>& items) {
    if (items.empty()) return nullptr;
    const int drawn = engine::World::Current().random.Range(0, static_cast<int>(items.size()));
    items_shop::GameItem* first = items[static_cast<size_t>(drawn)].Get();
    if (first != nullptr && !Owned(first)) return first;
    for (const engine::Ref<items_shop::GameItem>& item : items) {
        if (item && !Owned(item.Get())) return item.Get();
    }
    return nullptr;
}

// Keeps the order of the transforms and skips null ones and those without an item component, so
// the result can be shorter than the input.
std::vector<engine::Ref<items_shop::GameItem>> StartSpontaiousQuest::takeAGameItemArray(
    const std::vector<engine::Transform*>& transforms) {
    std::vector<engine::Ref<items_shop::GameItem>> items;
    for (engine::Transform* transform : transforms) {
        if (transform == nullptr) continue;
        if (items_shop::GameItem* item = transform->GetGameObject().GetComponent<items_shop::GameItem>()) {
            items.emplace_back(item);
        }
    }
    return items;
}

void StartSpontaiousQuest::SummonCar(engine::Vector3 position) {
    core::PoolManager* pool = core::PoolManager::Instance();
    if (pool == nullptr) {
        engine::Log::Error("StartSpontaiousQuest: no pool manager, no car summoned");
        return;
    }
    // The previous car goes back to the pool before the new reward is checked, so it is gone even
    // when no new car can be summoned.
    if (questCar) pool->ReturnToPool(questCar.Get());
    const items_shop::ItemsManager* items = items_shop::ItemsManager::Instance();
    items_shop::GameItem* reward = rewardItemCar.Get();
    // The drawn reward is looked up again by its ID, and the catalogue's entry supplies the
    // prefab. A missing catalogue, reward or entry and an item of another kind all end as null
    // here.
    auto* vehicle = dynamic_cast<items_shop::GameItemVehicle*>(
        items != nullptr && reward != nullptr ? items->GetItem(reward->ID) : nullptr);
    if (vehicle == nullptr) {
        engine::Log::Warning("StartSpontaiousQuest: the reward car is no vehicle item, no car summoned");
        return;
    }
    engine::GameObject& car = pool->GetFromPool(vehicle->VehiclePrefab);
    car.GetTransform().SetPosition(position);
    questCar.Reset(&car);
}

void StartSpontaiousQuest::HideTheCar() {
    core::PoolManager* pool = core::PoolManager::Instance();
    if (pool != nullptr && questCar) pool->ReturnToPool(questCar.Get());
}

// Clears the branch when an offer's kind has no drawn reward. It looks at the current references
// and draws nothing new.
void StartSpontaiousQuest::DeactivateSpontatiousQuestInCaseIfItemIsBought() {
    for (const QuestNodeBuyItem* offer : BranchOffers()) {
        const bool none = offer->BuyItemReward.rewardIsACarNotAWeapon ? !rewardItemCar : !rewardItemWeapon;
        if (none) spontaneousQuestBranche.Reset();
    }
}

}  // namespace game::missions
