/*
 * Keeps a booster's count in step with its HUD display and the shop's stored value. UpdateItem
 * loads and shows it, SetTotalItems changes and shows it, and SaveItem writes it out.
 */
#include "combat/weapons/joint_consume_item_container.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items_shop/shop/shop_manager.h"

namespace game::combat {

void JointConsumeItemContainer::SetTotalItems(int32_t value) {
    // Changes only the value in memory; it reaches the shop when SaveItem is called.
    totalItems = value;
    Refresh();
}

void JointConsumeItemContainer::Refresh() {
    // A count of 3 shows "3" with the icon hidden, and 0 shows no text with the icon visible.
    if (engine::Text* text = txtValue.Get()) text->SetText(totalItems > 0 ? std::to_string(totalItems) : std::string());
    if (engine::Image* icon = watchAdIcons.Get()) icon->GetGameObject().SetActive(totalItems == 0);
}

void JointConsumeItemContainer::SaveItem() {
    const items_shop::GameConsumeItem* item = _GameConsumeItem.Get();
    items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    if (item != nullptr && shop != nullptr) shop->SetBIValue(item->ID, totalItems);
}

void JointConsumeItemContainer::UpdateItem() {
    const items_shop::GameConsumeItem* item = _GameConsumeItem.Get();
    if (item == nullptr) return;
    // Copied before the shop lookup, so the booster kind is right even when no shop exists and the
    // count falls to 0.
    EBooster = item->eBooster;
    items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    totalItems = shop != nullptr ? shop->GetBIValue(item->ID, false) : 0;
    Refresh();
}

}  // namespace game::combat
