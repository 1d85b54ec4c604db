#pragma once

#include "items_shop/pickups/pick_up.h"

namespace game::items_shop {

// Stamina for the player.
class EnergyPickup : public PickUp {
public:
    using PickUp::PickUp;

    // The amount in the log, then the stamina grows by it within 0 and its maximum.
    void TakePickUp() override;

    float enegryCountInPickUp = 35;
};

}  // namespace game::items_shop
