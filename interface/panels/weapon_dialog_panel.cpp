#include "interface/panels/weapon_dialog_panel.h"

#include <string>

#include "engine/core/ref.h"
#include "interface/panels/universal_yes_no_panel.h"
#include "items_shop/items/game_item.h"
#include "items_shop/shop/shop_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::interface {

namespace {
bool CanPay(const items_shop::GameItem& item) {
    const items_shop::ShopVariables& shop = item.ShopVariables;
    const int held = shop.gemPrice ? player::PlayerInfoManager::Gems() : player::PlayerInfoManager::Money();
    return held >= shop.price;
}
}  // namespace

void WeaponDialogPanel::BuyWeaponSlot(items_shop::GameItem* weaponSlot, std::function<void()> additionalAction) {
    UniversalYesNoPanel* panel = UniversalYesNoPanel::Instance();
    if (weaponSlot == nullptr || panel == nullptr) return;
    const items_shop::ShopVariables& shop = weaponSlot->ShopVariables;
    const std::string message = "Do you realy want to buy " + shop.Name + " for " + std::to_string(shop.price) +
                                " dollar?" + " (" + std::to_string(player::PlayerInfoManager::Gems()) + "/" +
                                std::to_string(shop.price) + ") ";
    engine::Ref<items_shop::GameItem> item(weaponSlot);
    panel->DisplayOffer(
        "Buy slot?", message,
        [item, additionalAction] {
            items_shop::GameItem* slotItem = item.Get();
            items_shop::ShopManager* shopManager = items_shop::ShopManager::Instance();
            if (slotItem == nullptr || shopManager == nullptr || !CanPay(*slotItem)) return;
            const items_shop::ShopVariables& variables = slotItem->ShopVariables;
            if (variables.gemPrice) {
                player::PlayerInfoManager::SetGems(player::PlayerInfoManager::Gems() - variables.price);
            } else {
                player::PlayerInfoManager::SetMoney(player::PlayerInfoManager::Money() - variables.price);
            }
            shopManager->Give(slotItem, true);
            if (additionalAction) additionalAction();
        },
        false, nullptr, !CanPay(*weaponSlot));
}

}  // namespace game::interface
