#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/json/enum_names.h"
#include "engine/scenes/prefabs.h"
#include "items_shop/items/preview_variables.h"
#include "vocabulary/combat/weapon_types.h"

namespace game::combat {
class Weapon;
}

namespace game::items_shop {

// The kind of a catalogue item: it picks the shop category, the equip branch and the info panel.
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

inline constexpr std::pair<ItemsTypes, const char*> kItemsTypesNames[] = {
    {ItemsTypes::None, "None"},
    {ItemsTypes::Weapon, "Weapon"},
    {ItemsTypes::PatronContainer, "PatronContainer"},
    {ItemsTypes::Clothes, "Clothes"},
    {ItemsTypes::Accessory, "Accessory"},
    {ItemsTypes::Ability, "Ability"},
    {ItemsTypes::Pack, "Pack"},
    {ItemsTypes::Bonus, "Bonus"},
    {ItemsTypes::PowerUp, "PowerUp"},
    {ItemsTypes::Vehicle, "Vehicle"},
    {ItemsTypes::Money, "Money"},
    {ItemsTypes::Property, "Property"},
    {ItemsTypes::Consume, "Consume"},
};

// The shop data of an item.
struct ShopVariables {
    // A category header, not a sellable entry.
    bool isDivision = false;
    bool HideInShop = false;
    // 0 is free: granted on selection.
    int32_t price = 0;
    // Priced in gems, and kept in the gem ownership table.
    bool gemPrice = false;
    // The grant always equips it.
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

// Anything the player can buy, be given or equip; its ID is its identity everywhere (0 is no
// item in every table that stores IDs). Each kind below adds its data and overrides.
class GameItem : public engine::Behaviour {
public:
    // A search key of SameParametrWithOther: a weapon component, an ammunition type, a bonus
    // kind and value, a template, a pack's list.
    using Parametrs = std::vector<std::any>;

    using Behaviour::Behaviour;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    // Once, when the catalogue is assembled.
    virtual void Init() {}
    // When the item is selected in the shop.
    virtual void UpdateItem() {}
    // After the grant put the item into its table.
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    // Whether the item matches a search key (the shop entry of a kind found by a parameter).
    virtual bool SameParametrWithOther(const Parametrs& parametrs) const {
        (void)parametrs;
        return false;
    }

    int32_t ID = 0;
    ItemsTypes Type = ItemsTypes::None;
    items_shop::ShopVariables ShopVariables;
    items_shop::PreviewVariables PreviewVariables;
};

// A weapon: its template. The class-wide maxima are the info panel's slider ends.
class GameItemWeapon : public GameItem {
public:
    static constexpr float DamageLimit = 300;

    explicit GameItemWeapon(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Weapon; }

    // Raises the class-wide damage maximum (capped) and lowers the smallest attack delay.
    void Init() override;
    // The first parameter is this item's weapon template.
    bool SameParametrWithOther(const Parametrs& parametrs) const override;
    // The template's weapon, read off one inactive copy kept under the item (made on first use).
    const combat::Weapon* WeaponTemplate() const;

    // Class-wide, for the World: the largest damage of any weapon item and the smallest delay.
    static float& maxDamage();
    static float& minAttackDelay();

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
    // The first parameter is this ammunition type.
    bool SameParametrWithOther(const Parametrs& parametrs) const override;

    combat::AmmoTypes AmmoType = combat::AmmoTypes::mm9;
    engine::Prefab ammoPrefab;
};

// Several items granted together.
class GameItemPack : public GameItem {
public:
    explicit GameItemPack(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Pack; }

    // The first parameter is this very list.
    bool SameParametrWithOther(const Parametrs& parametrs) const override;

    std::vector<engine::Ref<GameItem>> PackedItems;
};

enum class BonusTypes : int32_t { VIP = 0, Money = 1, WeaponSlot = 2, EXP = 3 };

inline constexpr std::pair<BonusTypes, const char*> kBonusTypesNames[] = {{BonusTypes::VIP, "VIP"},
                                                                          {BonusTypes::Money, "Money"},
                                                                          {BonusTypes::WeaponSlot, "WeaponSlot"},
                                                                          {BonusTypes::EXP, "EXP"}};

// A VIP level, money, a weapon slot or experience.
class GameItemBonus : public GameItem {
public:
    explicit GameItemBonus(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Bonus; }

    // Money: while the wallet can still take BonusValue; VIP: while the level is below it.
    bool CanBeBought() const override;
    // (kind, value), or (kind) alone.
    bool SameParametrWithOther(const Parametrs& parametrs) const override;

    BonusTypes BonusType = BonusTypes::Money;
    int32_t BonusValue = 1;
};

// A city property with its income.
class GameItemProperty : public GameItem {
public:
    explicit GameItemProperty(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Property; }

    // A time span as text ("1.00:00:00", "02:00:00").
    std::string Period;
    int32_t Income = 0;
};

// The booster kinds.
enum class EBooster : int32_t { FirstAidKit = 0, Armor = 1, RepairKit = 2, EnergyDrink = 3 };

inline constexpr std::pair<EBooster, const char*> kEBoosterNames[] = {{EBooster::FirstAidKit, "FirstAidKit"},
                                                                      {EBooster::Armor, "Armor"},
                                                                      {EBooster::RepairKit, "RepairKit"},
                                                                      {EBooster::EnergyDrink, "EnergyDrink"}};

// A consumable booster.
class GameConsumeItem : public GameItem {
public:
    explicit GameConsumeItem(engine::GameObject& owner) : GameItem(owner) { Type = ItemsTypes::Consume; }

    EBooster eBooster = EBooster::FirstAidKit;
};

}  // namespace game::items_shop

template <>
struct engine::EnumNames<game::items_shop::ItemsTypes> {
    static constexpr const auto& kNames = game::items_shop::kItemsTypesNames;
};
template <>
struct engine::EnumNames<game::items_shop::BonusTypes> {
    static constexpr const auto& kNames = game::items_shop::kBonusTypesNames;
};
template <>
struct engine::EnumNames<game::items_shop::EBooster> {
    static constexpr const auto& kNames = game::items_shop::kEBoosterNames;
};
