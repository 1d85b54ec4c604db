/*
 * Moves an ammunition reserve between memory and the shop's stored values, keyed by the ammunition
 * item's ID.
 */
#include "combat/weapons/joint_ammo_container.h"

#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "items_shop/items/game_item.h"
#include "items_shop/shop/shop_manager.h"
#include "player/body/player_manager.h"

namespace game::combat {

void JointAmmoContainer::SaveAmmo() {
    const items_shop::GameItemAmmo* item = GameItemAmmo.Get();
    items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    // Goes through the virtual GetAmmoCount, so a derived container stores the count it reports,
    // not the raw field. Without an item or a shop nothing is written.
    if (item != nullptr && shop != nullptr) shop->SetBIValue(item->ID, GetAmmoCount());
}

void JointAmmoContainer::UpdateAmmo() {
    const items_shop::GameItemAmmo* item = GameItemAmmo.Get();
    items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    ammoCount = item != nullptr && shop != nullptr ? shop->GetBIValue(item->ID, false) : 0;
    player::PlayerManager* players = player::PlayerManager::Instance();
    WeaponController* weapons = players != nullptr ? players->WeaponController.Get() : nullptr;
    // The count is already loaded here; only the display refresh needs the controller.
    if (weapons == nullptr) return;
    auto* ranged = dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon());
    // A gun in hand that draws on another reserve keeps its text untouched.
    if (ranged != nullptr && ranged->AmmoContainer.Get() == this) weapons->UpdateAmmoText(*ranged);
}

}  // namespace game::combat
