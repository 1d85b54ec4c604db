#pragma once

namespace game::items_shop {

// The property panels of the city. (So far: the teleport flag the black screen watches.)
class InteractivePanelContainer {
public:
    // Set after the player was teleported to a bought property; the teleport cover clears it.
    static inline bool TeleportState = false;
};

}  // namespace game::items_shop
