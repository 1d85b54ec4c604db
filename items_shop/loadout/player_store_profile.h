#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "items_shop/items/weapon_name_list.h"
#include "items_shop/loadout/loadout.h"

namespace game::combat {
class Weapon;
class WeaponController;
}  // namespace game::combat

namespace game::items_shop {

// Keeps the current loadout in the profile store, whole, under one key. The loadout in use
// lives with the World, across scene loads, until the next load replaces it.
class PlayerStoreProfile : public engine::Behaviour {
public:
    static constexpr const char* loadoutSavingKey = "Loadout";

    // Declared with the record and not used.
    struct WeaponProfile {
        WeaponNameList WeaponName = WeaponNameList::None;
        engine::Ref<combat::Weapon> PlayerWeaponLink;
    };

    using Behaviour::Behaviour;

    // The registered one; none is an error ("PlayerStoreProfile is not initialized").
    static PlayerStoreProfile* Instance();
    static PlayerStoreProfile* InstanceOrNull();
    static bool InstanceExists();

    // The loadout in use.
    static Loadout& CurrentLoadout();
    // Stores the loadout as one record (the store saves).
    static void SaveLoadout(const Loadout& loadout);
    static void SaveLoadout() { SaveLoadout(CurrentLoadout()); }
    // Reads the stored record into the current loadout; a new one (logged, unsaved) when none
    // is stored.
    static void LoadLoadout();
    // The progress reset: the stored loadout and the one in memory, so no later save writes the
    // old one back.
    static void ClearLoadout();

    engine::Ref<combat::WeaponController> weaponController;

protected:
    void Awake() override;
};

}  // namespace game::items_shop
