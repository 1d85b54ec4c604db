#pragma once

#include <functional>

namespace game::items_shop {
class GameItem;
}

namespace game::interface {

// The weapon slot-choice dialog of the shop. (So far the purchase of a locked weapon slot.)
class WeaponDialogPanel {
public:
    // Offers the slot's unlock item for its price; yes buys it and then runs additionalAction.
    static void BuyWeaponSlot(items_shop::GameItem* weaponSlot, std::function<void()> additionalAction);
};

}  // namespace game::interface
