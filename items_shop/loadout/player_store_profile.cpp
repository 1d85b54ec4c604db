#include "items_shop/loadout/player_store_profile.h"

#include "core/persistence/base_profile.h"

namespace game::items_shop {

void PlayerStoreProfile::SaveLoadout(const Loadout& loadout) {
    core::BaseProfile::StoreValue(loadout, loadoutSavingKey);
}

void PlayerStoreProfile::ClearLoadout() {
    core::BaseProfile::ClearValue(loadoutSavingKey);
}

}  // namespace game::items_shop
