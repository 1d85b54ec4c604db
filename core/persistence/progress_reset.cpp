// The progress reset of the profile store: the one operation of the store that calls up into the
// subsystems whose saved progress it clears.
#include "core/persistence/base_profile.h"

#include "city/factions/factions_manager.h"
#include "items_shop/garage/garage_manager.h"
#include "items_shop/items/weapon_name_list.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/shop/shop_manager.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stats_list.h"

namespace game::core {

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    for (const auto& [stat, name] : player::kStatsListNames) ClearValue(name);
    for (const auto& [weapon, name] : items_shop::kWeaponNameListNames) ClearValue(name);
    ClearValue("SkipTraining");
    items_shop::ShopManager::ClearBI(false);
    items_shop::PlayerStoreProfile::ClearLoadout();
    city::FactionsManager::ClearPlayerRelations();
    player::PlayerInfoManager::ClearPlayerInfo();
    items_shop::GarageManager::ClearGarageInfo();
}

}  // namespace game::core
