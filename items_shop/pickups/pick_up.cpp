/*
 * Ends a pickup's life: the manager is told while the object is still in place, then the object is
 * given back.
 */
#include "items_shop/pickups/pick_up.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "items_shop/pickups/pick_up_manager.h"

namespace game::items_shop {

void PickUp::TakePickUp() {
    if (PickUpManager* manager = PickUpManager::Instance()) manager->OnTakedPickup(*this);
    ReturnPickup();
}

void PickUp::ReturnPickup() {
    core::PoolManager* pools = core::PoolManager::Instance();
    // Destroyed when there is no pool manager or the pool does not take it.
    if (pools == nullptr || !pools->ReturnToPool(&GetGameObject())) engine::Destroy(&GetGameObject());
}

}  // namespace game::items_shop
