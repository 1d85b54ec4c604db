/*
 * Adds ammunition, logs it and finishes through the base class; an absent manager just skips its
 * own step.
 */
#include "items_shop/pickups/bullets_pickup.h"

#include "combat/weapons/ammo_manager.h"
#include "interface/log/in_game_log_manager.h"

namespace game::items_shop {

void BulletsPickup::TakePickUp() {
    if (combat::AmmoManager* ammo = combat::AmmoManager::Instance()) ammo->AddAmmo(BulletType);
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull()) {
        log->RegisterNewMessage(interface::MessageType::Bullets, combat::AmmoTypeName(BulletType));
    }
    // Comes last because it gives up the object.
    PickUp::TakePickUp();
}

}  // namespace game::items_shop
