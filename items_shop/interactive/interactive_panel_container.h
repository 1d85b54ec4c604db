#pragma once

#include "engine/core/instance.h"

namespace game::items_shop {

// The property panels of the city. (So far: the teleport flag the black screen watches.)
class InteractivePanelContainer {
public:
    // Set after the player was teleported to a bought property; the teleport cover clears it.
    // Kept by the current World.
    static bool& TeleportState() { return engine::Instance<Shared>::Require().TeleportState; }

private:
    struct Shared {
        bool TeleportState = false;
    };
};

}  // namespace game::items_shop
