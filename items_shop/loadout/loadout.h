#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "items_shop/items/game_item_skin.h"

namespace game::items_shop {

// What the player has equipped: the item in each weapon slot ("WeaponSlot" + index; 0 is an
// emptied slot, and a slot has a key once the weapon controller first filled it), the item worn
// in each body and accessory slot (23 keys, 0 for nothing; clothes spanning several slots sit
// under each of their keys), and the items of the 3 active and 5 passive ability slots. Stored
// whole as one profile record.
struct Loadout {
    static constexpr const char* DorvelTag = "Game.Shop.Loadout";
    static constexpr const char* WeaponsKeyPrefix = "WeaponSlot";
    static constexpr int fromBase = 10;

    std::map<std::string, int32_t> Weapons;
    std::map<std::string, int32_t> Skin;
    std::vector<int32_t> ActiveSuperpowers = std::vector<int32_t>(3, 0);
    std::vector<int32_t> PasiveSuperpowers = std::vector<int32_t>(5, 0);

    // A first start's loadout: no weapon keys, the 23 skin keys at 0, empty ability slots.
    static Loadout New();
    // "WeaponSlot" followed by the slot index.
    static std::string KeyFromWeaponSlot(int slotIndex) { return WeaponsKeyPrefix + std::to_string(slotIndex); }
    // The decimal number after the prefix (0 when there is none).
    static int WeaponSlotFromKey(const std::string& key);
    // The skin key of a slot ("BodyID", "UpperLegsID" for the thighs ...), and back; an unknown
    // key gives false.
    static const std::string& KeyFromSkinSlot(SkinSlot slot);
    static bool SkinSlotFromKey(const std::string& key, SkinSlot& slot);
    // The 23 skin slots in the order of their keys' table.
    static const std::vector<SkinSlot>& SkinSlots();
    // The distinct non-zero worn IDs, in map order.
    std::vector<int32_t> GetEquipedSkinIDs() const;

    template <class F>
    void Visit(F& f) {
        f("Weapons", Weapons);
        f("Skin", Skin);
        f("ActiveSuperpowers", ActiveSuperpowers);
        f("PasiveSuperpowers", PasiveSuperpowers);
    }
};

}  // namespace game::items_shop
