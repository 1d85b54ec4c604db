#pragma once

#include <set>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "items_shop/pickups/pick_up.h"

namespace game::items_shop {

// The scene's pickups. (So far: which ones the player has taken.)
class PickUpManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static PickUpManager* Instance() { return engine::Instance<PickUpManager>::Get(); }

    // Whether the pickup is in the set taken by the player.
    bool PickupWasTaked(const PickUp* pickup) const { return pickup != nullptr && taken.count(pickup) > 0; }
    // The player took the pickup (its collection step reports it before the pickup goes back).
    void AddTaken(const PickUp* pickup) { taken.insert(pickup); }
    void RemoveTaken(const PickUp* pickup) { taken.erase(pickup); }

protected:
    void Awake() override { engine::Instance<PickUpManager>::Claim(*this); }

private:
    std::set<const PickUp*> taken;
};

}  // namespace game::items_shop
