/*
 * Fills one panel with either a quest's rewards or a purchase offer, row by row from templates,
 * and holds the game paused until Confirm. Both openings follow the same path: clear the old rows,
 * add new ones, pause, activate the panel, play a sound. timeWasFreezed ties the steps together:
 * Pause sets it only when the panel itself stopped the game, Update keeps the game stopped while
 * it is set, and Confirm resumes through it.
 */
#include "interface/quests/qwest_complete_view_controller.h"

#include "core/audio/point_sound_manager.h"
#include "core/utilities/gameplay_utils.h"
#include "core/utilities/strings_utility.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/ui/button.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/bonus_info_primitive.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/quests/start_spontaious_quest.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::interface {
namespace {

using player::PlayerInfoManager;
using player::PlayerInfoType;

items_shop::GameItem* CatalogueItem(int32_t id) {
    const items_shop::ItemsManager* items = items_shop::ItemsManager::Instance();
    return items != nullptr ? items->GetItem(id) : nullptr;
}

// The amount with its VIP bonus, in the short number format.
std::string WithVipBonus(int32_t amount, PlayerInfoType type) {
    const PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    const int bonus = wallet != nullptr ? wallet->GetVipAmount(type, amount) : 0;
    return core::StringsUtility::FormatNumber(amount + bonus);
}

// Gem prices become money prices at these rates.
constexpr int32_t kCarGemRate = 500;
constexpr int32_t kWeaponGemRate = 2000;

}  // namespace

void QwestCompleteViewController::Show(const missions::UniversalReward& reward) {
    // An empty reward returns before the pause, so it neither stops the game nor clears the rows
    // of an earlier opening.
    if (!reward.IsHaveReward()) return;
    FillReward(reward);
    Pause(true);
    ActivatePanel(true);
    PlayShowSound();
}

missions::BuyItemReward QwestCompleteViewController::ChangeBuyItemRewardPrice(missions::BuyItemReward reward) const {
    const items_shop::GameItem* item = CatalogueItem(reward.takeRewardId());
    if (item == nullptr) return reward;
    // The quest object is asked for only when it exists; otherwise the default applies. The factor
    // multiplies the price, so 0.75 leaves three quarters of it.
    const float discount = missions::StartSpontaiousQuest::InstanceExists()
                               ? missions::StartSpontaiousQuest::Instance().discountValue
                               : missions::StartSpontaiousQuest::kDefaultDiscountValue;
    // Single precision, then half to even, as the offer always priced it.
    const float discounted = static_cast<float>(item->ShopVariables.price) * discount;
    // Rounding comes before the gem rate, so a whole number of gems is turned into money. A gem
    // price of 25 at a factor of 0.5 gives 12.5, rounded to 12, then 6000 for a car or 24000 for a
    // weapon.
    int32_t price = engine::RoundToInt(discounted);
    if (item->ShopVariables.gemPrice) price *= reward.rewardIsACarNotAWeapon ? kCarGemRate : kWeaponGemRate;
    reward.price = price;
    return reward;
}

void QwestCompleteViewController::ShowBuyItemPanel(const std::string& headerMessage, missions::BuyItemReward reward) {
    items_shop::GameItem* item = CatalogueItem(reward.takeRewardId());
    if (item == nullptr) return;
    // Priced once here, before the rows: the money check, the text and the purchase listener all
    // use this same figure.
    reward = ChangeBuyItemRewardPrice(reward);
    ClearRows();
    AddRow(m_InfoPrimitiveMessage, headerMessage, "");
    AddRow(m_InfoPrimitiveItemObject, "", item->ShopVariables.ItemIcon);
    const items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    // Ownership is tested before money, so an owned item gets no price row. Without a shop manager
    // the item counts as not bought. Having exactly the price is enough for the offer.
    if (shop != nullptr && shop->BoughtAlredy(item)) {
        AddRow(m_InfoPrimitiveMessage, "Looks like you have bought it already", "");
    } else if (PlayerInfoManager::Money() >= reward.price) {
        AddRow(m_InfoPrimitiveMessage,
               "The price is " + core::StringsUtility::FormatNumber(reward.price) + ". Wanna buy it?", "");
        if (engine::GameObject* button = buyButton.Get()) {
            button->SetActive(true);
            // A second opening must not leave the first one's purchase wired too.
            ClearBuyButton();
            if (engine::Button* press = button->GetComponent<engine::Button>()) {
                // Captured by value, since the parameter is gone by the time the player presses.
                press->onClick.AddListener([reward] { reward.BuyItem(); });
                engine::Ref<engine::GameObject> buttonRef(button);
                press->onClick.AddListener([buttonRef] {
                    if (engine::GameObject* b = buttonRef.Get()) b->SetActive(false);
                });
            }
        }
    } else {
        AddRow(m_InfoPrimitiveMessage, "You have not enough money, man!", "");
    }
    Pause(true);
    ActivatePanel(true);
    PlayShowSound();
}

void QwestCompleteViewController::FillReward(const missions::UniversalReward& reward) {
    ClearRows();
    // An amount of zero or less adds no row. One field carries the amount and RewardInGems picks
    // the currency, so a reward shows money or gems, not both.
    if (reward.MoneyReward > 0) {
        if (reward.RewardInGems) {
            AddRow(m_InfoPrimitiveGemObject, WithVipBonus(reward.MoneyReward, PlayerInfoType::Gems), "");
        } else {
            AddRow(m_InfoPrimitiveMoneyObject, WithVipBonus(reward.MoneyReward, PlayerInfoType::Money), "");
        }
    }
    if (reward.ExperienceReward > 0) {
        AddRow(m_InfoPrimitiveEXPObject, WithVipBonus(reward.ExperienceReward, PlayerInfoType::Experience), "");
    }
    if (const items_shop::GameItem* item = CatalogueItem(reward.ItemRewardID)) {
        AddRow(m_InfoPrimitiveItemObject, "", item->ShopVariables.ItemIcon);
    }
}

void QwestCompleteViewController::Confirm() {
    Pause(false);
    ActivatePanel(false);
}

void QwestCompleteViewController::ActivatePanel(bool value) {
    if (engine::GameObject* panel = m_ViewPanel.Get()) panel->SetActive(value);
}

void QwestCompleteViewController::ClearBuyButton() {
    engine::GameObject* button = buyButton.Get();
    if (engine::Button* press = button != nullptr ? button->GetComponent<engine::Button>() : nullptr) {
        press->onClick.RemoveAllListeners();
    }
}

// Pausing a game that is already paused leaves the flag false, so closing this panel cannot resume
// a pause that belongs to something else. A second resume does nothing, since the first clears the
// flag.
void QwestCompleteViewController::Pause(bool value) {
    if (value) {
        if (!core::GameplayUtils::OnPause()) {
            core::GameplayUtils::PauseGame();
            timeWasFreezed = true;
        }
    } else if (timeWasFreezed) {
        core::GameplayUtils::ResumeGame();
        timeWasFreezed = false;
    }
}

void QwestCompleteViewController::Update() {
    // The flag, not the panel's visibility, decides this: closing must go through Pause(false), or
    // the next update stops the game again.
    if (timeWasFreezed && !core::GameplayUtils::OnPause()) core::GameplayUtils::PauseGame();
}

// The loop counts down because an immediate removal moves later children to lower indices; going
// up would skip rows.
void QwestCompleteViewController::ClearRows() {
    engine::Transform* content = m_RewardContent.Get();
    if (content == nullptr) return;
    // At once, so the rows of this opening are the only ones under the content.
    for (int i = content->ChildCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(&content->GetChild(i)->GetGameObject());
}

// An empty label or icon leaves that part of the template as it is.
void QwestCompleteViewController::AddRow(const engine::Prefab& row, const std::string& label, const std::string& icon) {
    engine::GameObject* line = engine::Instantiate(row, m_RewardContent.Get());
    items_shop::BonusInfoPrimitive* widget =
        line != nullptr ? line->GetComponent<items_shop::BonusInfoPrimitive>() : nullptr;
    if (widget == nullptr) {
        engine::Log::Errorf("QwestCompleteViewController: the row template \"{}\" has no reward line", row.name);
        return;
    }
    if (!label.empty()) widget->SetLabel(label);
    if (!icon.empty()) widget->SetIcon(icon);
}

// The sound plays where the player stands, so without a sound manager, player manager or player
// body the panel opens silently.
void QwestCompleteViewController::PlayShowSound() {
    core::PointSoundManager* sounds = core::PointSoundManager::InstanceOrNull();
    const player::PlayerManager* players = player::PlayerManager::Instance();
    const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    if (sounds == nullptr || body == nullptr) return;
    sounds->PlaySoundAtPoint(body->GetTransform().Position(), core::TypeOfSound::GetAchievment);
}

}  // namespace game::interface
