#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "items_shop/items/game_item_skin.h"

namespace game::player {
class UpgradeList;
}

namespace game::items_shop {

class GameItem;
class GameItemAbility;
class GameItemPowerUp;
class GameItemWeapon;
class StuffHelper;
struct Loadout;

// Turns items into effects on the player: it applies the saved loadout at the start of play and
// is the equip step of the shop's grant for every kind. It keeps the weapon slots and what is
// worn in the loadout, draws clothes and accessories on the player's rig and its ragdoll's, adds
// the worn clothes' stat bonuses, and switches abilities and power-ups.
class StuffManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The registered manager, else the scene's one (which is then registered), else null.
    static StuffManager* Instance();
    static StuffManager* InstanceOrNull();
    static bool InstanceExists();
    // The power-ups running, in activation order; emptied when the manager goes with its scene.
    static std::vector<engine::Ref<GameItemPowerUp>>& ActivePowerUps();
    // The player's equipment rigs (body and ragdoll), null without them.
    static StuffHelper* CurrentHelper();
    static StuffHelper* CurrentHelperRagdoll();

    // ---- Operations ----
    // Registers the instance and loads the loadout.
    void Init();
    // The whole loadout: worn skins, weapons, then the stats (at the first update; skipped
    // without the player's rig).
    void EquipAll();
    // The equip step of one item; equipOnly makes sure it is on (grants, start of play),
    // otherwise it toggles (the shop's equip button). Power-ups always toggle.
    void EquipItem(GameItem* item, bool equipOnly);
    // Weapons on a purchase or with a free slot of their kind; clothes, accessories and
    // vehicles always; nothing else.
    bool CanEquipInstantly(const GameItem* item, bool onBuy) const;
    void EquipWeapon(GameItemWeapon* item, int slotIndex, bool equipOnly);
    void UnequipWeapon(const std::string& slotKey);
    void EquipAbility(GameItemAbility& ability, int slotIndex);
    void UnequipAbility(GameItemAbility& ability, bool withSkin);
    void EquipSkin(GameItemSkin& skin, bool withoutUpdate);
    void UnequipSkin(GameItemSkin& skin, bool withAbility, bool withoutUpdate);
    // Redraws a rig from a loadout (null: the player's rig, the current loadout).
    void UpdateAllAccesories(StuffHelper* helper, const Loadout* loadout);
    void UpdateClothes(StuffHelper* helper, const Loadout* loadout);
    // The worn skins' stat bonuses, on fresh bonus values.
    static void CalculateBonusStats(player::UpgradeList& upgradeValues);

    // ---- Queries ----
    // Power-ups while active; vehicles while in the garage; abilities while slotted; anything
    // else while its ID is in the weapon map (key: that slot) or the skin map (key: that slot).
    static bool AlredyEquiped(const GameItem* item, std::string* key = nullptr);
    static int32_t IDInSkinSlot(SkinSlot slot);
    static GameItem* ItemInSkinSlot(SkinSlot slot);
    static bool SkinSlotIsEmpty(SkinSlot slot) { return IDInSkinSlot(slot) == 0; }
    static bool WeaponSlotIsEmpty(int slotIndex);
    // The skins wearing the item would displace from its further slots.
    std::vector<GameItem*> GetSkinConflicts(const GameItem* item) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EquipWeaponBranch(GameItem* item, bool equipOnly);
    void EquipSkinBranch(GameItem* item, bool equipOnly);
    void EquipAbilityBranch(GameItem* item);
    void EquipPackBranch(GameItem* item);
    void EquipBonusBranch(GameItem* item);
    void EquipPowerUpBranch(GameItem* item);
    void EquipVehicleBranch(GameItem* item);
    void EquipConsumeBranch(GameItem* item);
    // Both rigs redrawn.
    void RedrawRigs();
    void RefreshPlayerStats();

    bool equippedAll = false;
};

}  // namespace game::items_shop
