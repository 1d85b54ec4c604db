#pragma once

#include "engine/core/behaviour.h"
#include "items_shop/loadout/loadout.h"

namespace game::items_shop {

// Keeps the current loadout in the profile store under one key.
class PlayerStoreProfile : public engine::Behaviour {
public:
    static constexpr const char* loadoutSavingKey = "Loadout";

    using Behaviour::Behaviour;

    // The loadout in use; it lives with the World, across scene loads.
    static Loadout& CurrentLoadout();
    // Stores the loadout as one record (the store saves).
    static void SaveLoadout(const Loadout& loadout);
    static void SaveLoadout() { SaveLoadout(CurrentLoadout()); }
    // Reads the stored record into the current loadout; a new one (unsaved) when none is stored.
    static void LoadLoadout();
    // Deletes the stored loadout (the progress reset).
    static void ClearLoadout();
};

}  // namespace game::items_shop
