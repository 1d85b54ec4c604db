#pragma once

#include "engine/core/behaviour.h"

namespace game::items_shop {

// The shop (its tables, buying and granting come with the shop itself).
class ShopManager : public engine::Behaviour {
public:
    static constexpr const char* BoughtItemsKeys = "BoughtItemsKeys";
    static constexpr const char* GemsBoughtItemsKeys = "GemsBoughtItemsKeys";

    using Behaviour::Behaviour;

    // Clears the stored bought-item key arrays (money, and unless coinsOnly gems); a table is
    // loaded from its keys, so the value arrays can stay.
    static void ClearBI(bool coinsOnly);
};

}  // namespace game::items_shop
