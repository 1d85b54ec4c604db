#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace game::items_shop {

// What the player has equipped, stored whole as one profile record.
struct Loadout {
    static constexpr const char* DorvelTag = "Game.Shop.Loadout";
    static constexpr const char* WeaponsKeyPrefix = "WeaponSlot";

    std::map<std::string, int32_t> Weapons;
    std::map<std::string, int32_t> Skin;
    std::vector<int32_t> ActiveSuperpowers = std::vector<int32_t>(3, 0);
    std::vector<int32_t> PasiveSuperpowers = std::vector<int32_t>(5, 0);

    // "WeaponSlot" followed by the slot index.
    static std::string KeyFromWeaponSlot(int slotIndex) { return WeaponsKeyPrefix + std::to_string(slotIndex); }

    template <class F>
    void Visit(F& f) {
        f("Weapons", Weapons);
        f("Skin", Skin);
        f("ActiveSuperpowers", ActiveSuperpowers);
        f("PasiveSuperpowers", PasiveSuperpowers);
    }
};

}  // namespace game::items_shop
