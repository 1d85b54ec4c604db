#include "items_shop/shop/shop_manager.h"

#include "core/persistence/base_profile.h"

namespace game::items_shop {

void ShopManager::ClearBI(bool coinsOnly) {
    core::BaseProfile::ClearArray(BoughtItemsKeys);
    if (!coinsOnly) core::BaseProfile::ClearArray(GemsBoughtItemsKeys);
}

}  // namespace game::items_shop
