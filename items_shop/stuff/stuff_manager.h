#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace game::items_shop {

class GameItem;
class GameItemWeapon;

// Turns items into effects on the player: the saved loadout at the start of play and the equip
// step of the shop's grant. (So far weapons and ammunition; clothes, abilities, packs, bonuses,
// power-ups, vehicles and boosters come with their items.)
class StuffManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The registered manager, else the scene's one (which is then registered), else null.
    static StuffManager* Instance();
    static StuffManager* InstanceOrNull();
    static bool InstanceExists();

    // Registers the instance and loads the loadout.
    void Init();
    // Applies the loadout's weapons (at the first update).
    void EquipAll();
    // The equip step of one item; equipOnly makes sure it is on, otherwise it toggles.
    void EquipItem(GameItem* item, bool equipOnly);
    // A weapon equips at once on a purchase or when a free slot of its kind exists.
    bool CanEquipInstantly(const GameItem* item, bool onBuy) const;
    // The item's ID is a value of the loadout's weapon map (key: that slot's key).
    static bool AlredyEquiped(const GameItem* item, std::string* key = nullptr);
    // The item into the slot of the default weapon controller; an equipped one toggles out.
    void EquipWeapon(GameItemWeapon* item, int slotIndex, bool equipOnly);
    // Empties the slot the key names.
    void UnequipWeapon(const std::string& slotKey);

protected:
    void Awake() override;
    void Update() override;

private:
    void EquipWeaponBranch(GameItem* item, bool equipOnly);
    void RefreshPlayerStats();

    bool equippedAll = false;
};

}  // namespace game::items_shop
