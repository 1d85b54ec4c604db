#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "vocabulary/combat/weapon_types.h"

namespace game::combat {
class Weapon;
}

namespace game::items_shop {

// The kind of a catalogue item.
enum class ItemsTypes : int32_t {
    None = -1,
    Weapon = 0,
    PatronContainer = 1,
    Clothes = 2,
    Accessory = 3,
    Ability = 4,
    Pack = 5,
    Bonus = 6,
    PowerUp = 7,
    Vehicle = 8,
    Money = 9,
    Property = 10,
    Consume = 11,
};

// The shop data of an item.
struct ShopVariables {
    bool isDivision = false;
    bool HideInShop = false;
    int32_t price = 0;
    bool gemPrice = false;
    bool InstantEquip = false;
    std::string Name;
    std::string ItemIcon;
    // 1: owned once; 0: no limit; above 1: stack limit.
    int32_t MaxAmount = 1;
    // Added per purchase or grant.
    int32_t PerStackAmount = 1;
    std::string Description;
    int32_t playerLvl = 1;
    int32_t VipLvl = 0;
};

// Anything the player can buy, be given or equip; its ID is its identity everywhere.
// (So far the kinds the weapons use; the others come with the shop.)
class GameItem : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    // Once, when the catalogue is assembled.
    virtual void Init() {}
    virtual void UpdateItem() {}
    // After the grant put the item into its table.
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}

    int32_t ID = 0;
    ItemsTypes Type = ItemsTypes::None;
    items_shop::ShopVariables ShopVariables;
};

// A weapon: its template.
class GameItemWeapon : public GameItem {
public:
    explicit GameItemWeapon(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Weapon; }

    // The template's weapon, read off one inactive copy kept under the item (made on first use).
    const combat::Weapon* WeaponTemplate() const;

    engine::Prefab Weapon;

private:
    mutable engine::Ref<combat::Weapon> templateCopy;
};

// Ammunition of one type; its owned count is the type's reserve.
class GameItemAmmo : public GameItem {
public:
    explicit GameItemAmmo(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::PatronContainer; }

    // The reserve container of this ammunition.
    void Init() override;

    combat::AmmoTypes AmmoType = combat::AmmoTypes::mm9;
    engine::Prefab ammoPrefab;
};

// The booster kinds.
enum class EBooster : int32_t { FirstAidKit = 0, Armor = 1, RepairKit = 2, EnergyDrink = 3 };

// A consumable booster.
class GameConsumeItem : public GameItem {
public:
    explicit GameConsumeItem(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Consume; }

    EBooster eBooster = EBooster::FirstAidKit;
};

}  // namespace game::items_shop
