/*
 * Pays out quest rewards and carries out the purchase a quest offers. Both kinds of reward resolve
 * items by identifier through the item catalogue, and an identifier that resolves to nothing
 * counts as no item. Amounts go to the wallet or level manager, items go through the shop, and
 * messages go to the in-game log. The offered item is not stored in the reward itself: it is read
 * from the spontaneous quest's current draw, so it can differ between calls.
 */
#include "missions/quests/rewards.h"

#include <string>

#include "city/factions/factions_manager.h"
#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/weapon.h"
#include "core/persistence/dorvel_types.h"
#include "engine/core/log.h"
#include "interface/log/in_game_log_manager.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/start_spontaious_quest.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::missions {
namespace {

using player::PlayerInfoManager;
using player::PlayerInfoType;

items_shop::GameItem* CatalogueItem(int32_t id) {
    items_shop::ItemsManager* items = items_shop::ItemsManager::Instance();
    return items != nullptr ? items->GetItem(id) : nullptr;
}

void Message(interface::MessageType type, const std::string& text) {
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull())
        log->RegisterNewMessage(type, text);
}

// The amount, and " + " with the VIP bonus of its kind while the player has a VIP level.
std::string AmountText(int32_t amount, PlayerInfoType type) {
    // The bonus is a percentage of the amount: a multiplier of 50 on 200 gives 50 * 200 / 100 =
    // 100, appended after " + ". Without a wallet or a VIP level the plain amount is returned.
    std::string text = std::to_string(amount);
    const PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    if (wallet != nullptr && PlayerInfoManager::VipLevel() > 0) {
        const float bonus = wallet->GetVipMult(type) * static_cast<float>(amount) / 100;
        text += " + " + core::dorvel_text::SingleText(bonus);
    }
    return text;
}

bool PlayerIsTransformer() {
    const player::PlayerManager* players = player::PlayerManager::Instance();
    const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    return body != nullptr && body->IsTransformer;
}

}  // namespace

void UniversalReward::GiveReward() const {
    GiveMoneyReward();
    if (ExperienceReward > 0) {
        // Built before the experience is added, so the text reflects the VIP state from before the
        // grant.
        const std::string text = AmountText(ExperienceReward, PlayerInfoType::Experience);
        if (player::LevelManager* levels = player::LevelManager::Instance())
            levels->AddExperience(ExperienceReward, true);
        Message(interface::MessageType::Experience, text);
    }
    if (items_shop::GameItem* item = CatalogueItem(ItemRewardID)) {
        Message(interface::MessageType::Item, item->ShopVariables.Name);
        items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
        auto* weapon = dynamic_cast<items_shop::GameItemWeapon*>(item);
        const combat::Weapon* gun = weapon != nullptr ? weapon->WeaponTemplate() : nullptr;
        // A weapon the player already owns pays ammunition of its type instead of a second copy.
        // Items that are no weapon, or have no weapon template, go to the shop even when owned.
        if (shop != nullptr && gun != nullptr && shop->BoughtAlredy(item)) {
            if (combat::AmmoManager* ammo = combat::AmmoManager::Instance()) ammo->AddAmmo(gun->AmmoType);
        } else if (shop != nullptr) {
            shop->Give(item, false);
        }
    }
    if (RelationRewards && !RelationRewards->empty()) {
        // Relation changes come last, so leaving here costs none of the rewards above. A null or
        // empty list never gets this far and logs no error.
        if (!city::FactionsManager::InstanceExists()) {
            engine::Log::Error("Quest reward: no factions manager, relation changes not applied");
            return;
        }
        city::FactionsManager& factions = city::FactionsManager::Instance();
        for (const FactionRelationReward& change : *RelationRewards) {
            factions.ChangePlayerRelations(change.Faction, change.ChangeRelationValue);
            factions.SavePlayerRelations();
        }
    }
}

void UniversalReward::GiveMoneyReward() const {
    // Zero and negative amounts neither pay nor show a message, so a reward cannot take money
    // away.
    if (MoneyReward <= 0) return;
    const std::string text = AmountText(MoneyReward, PlayerInfoType::Money);
    if (RewardInGems) {
        Message(interface::MessageType::Gems, text);
    } else {
        // While the player is a transformer the money is announced under the experience message
        // type; the wallet is still credited with money below.
        Message(PlayerIsTransformer() ? interface::MessageType::Experience : interface::MessageType::Money, text);
    }
    if (RewardInGems) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + MoneyReward);
    } else if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        wallet->ChangeInfoValue(PlayerInfoType::Money, MoneyReward, true);
    }
}

// An item counts when its identifier is found in the catalogue, not merely when it is set. An
// experience, money or relation part is enough on its own.
bool UniversalReward::IsHaveReward() const {
    return MoneyReward > 0 || ExperienceReward > 0 || CatalogueItem(ItemRewardID) != nullptr ||
           (RelationRewards && !RelationRewards->empty());
}

// Gives -1 when there is no spontaneous quest object or nothing is drawn for the chosen kind,
// which the callers pass on to the catalogue lookup.
int32_t BuyItemReward::takeRewardId() const {
    // No drawn reward resolves to no item.
    if (!StartSpontaiousQuest::InstanceExists()) return -1;
    StartSpontaiousQuest& spontaneous = StartSpontaiousQuest::Instance();
    const items_shop::GameItem* item =
        rewardIsACarNotAWeapon ? spontaneous.rewardItemCar.Get() : spontaneous.rewardItemWeapon.Get();
    return item != nullptr ? item->ID : -1;
}

bool BuyItemReward::IsHaveBuyReward() const {
    return CatalogueItem(takeRewardId()) != nullptr;
}

void BuyItemReward::BuyItem() const {
    // A price equal to the balance is accepted: 500 from 500 leaves 0. Too little money ends the
    // call without a message, before the item is looked up.
    if (price > PlayerInfoManager::Money()) return;
    items_shop::GameItem* item = CatalogueItem(takeRewardId());
    if (item == nullptr) {
        // Paying for nothing would only lose the money.
        engine::Log::Error("Quest offer: the offered item does not exist, nothing bought");
        return;
    }
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
    if (GameEventManager* quests = GameEventManager::Instance()) {
        // The quest events are raised after the payment but before the shop hands over the item,
        // so their handlers already see the reduced balance.
        quests->Event.GetShopEvent();
        quests->Event.BuyItemEvent(item);
    }
    if (items_shop::ShopManager* shop = items_shop::ShopManager::Instance()) shop->Give(item, true);
}

}  // namespace game::missions
