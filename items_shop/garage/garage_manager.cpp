#include "items_shop/garage/garage_manager.h"

#include "core/persistence/base_profile.h"

namespace game::items_shop {

void GarageManager::ClearGarageInfo() {
    core::BaseProfile::ClearValue(VehicleKey);
}

}  // namespace game::items_shop
