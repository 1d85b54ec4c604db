#include "items_shop/helpers/helper_item_manager.h"

#include "combat/weapons/weapon_controller.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace game::items_shop {

void HelperItemManager::UnEquipWeapon() {
    if (HelperItemsDisabled) return;
    player::PlayerManager* players = player::PlayerManager::Instance();
    if (players == nullptr) return;
    if (combat::WeaponController* weapons = players->WeaponController.Get()) {
        weapons->UnEquipWeapon(HelperWeaponSlot);
        weapons->ChooseSlot(LaserSlot);
    }
    if (player::AnimationController* controller = players->AnimationController.Get()) controller->Reset();
}

}  // namespace game::items_shop
