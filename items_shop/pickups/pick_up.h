#pragma once

#include "engine/core/behaviour.h"

namespace game::items_shop {

// The pickup component of pooled pickup objects. Each kind gives its reward in TakePickUp and
// then calls this base, which counts the pickup taken and puts it back.
class PickUp : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The manager counts the pickup taken; it goes back to its pool (destroyed when no pool
    // takes it).
    virtual void TakePickUp();
    void ReturnPickup();
};

}  // namespace game::items_shop
