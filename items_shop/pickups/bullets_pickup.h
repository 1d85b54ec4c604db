#pragma once

#include "items_shop/pickups/pick_up.h"
#include "vocabulary/combat/weapon_types.h"

namespace game::items_shop {

// One stack of ammunition of its type.
class BulletsPickup : public PickUp {
public:
    using PickUp::PickUp;

    // The stack to the player's reserves, the type's name in the log.
    void TakePickUp() override;

    combat::AmmoTypes BulletType = combat::AmmoTypes::mm9;
};

}  // namespace game::items_shop
