#pragma once

#include "items_shop/pickups/pick_up.h"
#include "items_shop/pickups/pick_up_manager.h"

namespace game::items_shop {

// A share of the player's maximum health, by the pack's size.
class HealthPickup : public PickUp {
public:
    using PickUp::PickUp;

    // The share of maximum health a pack of the type gives (0 for Random, which is only a request).
    static float Share(HealthPackType type);

    // At full health nothing happens and the pack stays; else the share in the log, the health
    // added, and the pack counted taken.
    void TakePickUp() override;

    HealthPackType Type = HealthPackType::Small;
};

}  // namespace game::items_shop
