/*
 * Connects the shop's widgets to the shop manager. Presses are only passed on: the manager does
 * the selecting and switching, and colours the backgrounds. CheckSale asks the sales manager for
 * the item's discount.
 */
#include "items_shop/shop/shop_element.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items_shop/items/game_item.h"
#include "items_shop/sales/sales_manager.h"
#include "items_shop/shop/shop_manager.h"

namespace game::items_shop {

void ShopElement::SetUP() {
    engine::Image* icon = Icon.Get();
    const GameItem* item = Item.Get();
    if (icon != nullptr && item != nullptr) icon->SetSprite(item->ShopVariables.ItemIcon);
}

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    // Categories start closed; ChangeCategory opens one at a time.
    if (engine::GameObject* container = Container.Get()) container->SetActive(false);
}

void ShopCategory::OnClick() {
    if (ShopManager* shop = ShopManager::Instance()) shop->ChangeCategory(this);
}

void ShopItem::OnClick() {
    if (ShopManager* shop = ShopManager::Instance()) shop->SelectItem(this);
}

void ShopItem::CheckSale() {
    const GameItem* item = Item.Get();
    SalesManager* sales = SalesManager::Instance();
    std::string text;
    const int sale = item != nullptr && sales != nullptr ? sales->GetSale(item->ID, text) : 0;
    // The label is written only for a sale. Without one the badge is hidden, so an old text does
    // not show.
    if (sale >= 1) engine::SetText(SaleLabel, text);
    if (engine::GameObject* badge = SaleImage.Get()) badge->SetActive(sale >= 1);
}

}  // namespace game::items_shop
