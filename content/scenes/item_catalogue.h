#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/enum_names.h"
#include "engine/json/json_fwd.h"
#include "engine/math/types.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/game_item_skin.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace content {

// Which item class a catalogue row makes: the designer's flags on a row choose the effect of
// the classes that serve several entries (the abilities).
enum class ItemKind {
    Header,
    Weapon,
    Ammo,
    Clothes,
    Accessory,
    SuperFly,
    Rope,
    SuperKick,
    SuperLanding,
    WallClimb,
    Pack,
    Bonus,
    PowerUp,
    PlayerChanger,
    Vehicle,
    Property,
    Consume,
};

inline constexpr std::pair<ItemKind, const char*> kItemKindNames[] = {
    {ItemKind::Header, "Header"},
    {ItemKind::Weapon, "Weapon"},
    {ItemKind::Ammo, "Ammo"},
    {ItemKind::Clothes, "Clothes"},
    {ItemKind::Accessory, "Accessory"},
    {ItemKind::SuperFly, "SuperFly"},
    {ItemKind::Rope, "Rope"},
    {ItemKind::SuperKick, "SuperKick"},
    {ItemKind::SuperLanding, "SuperLanding"},
    {ItemKind::WallClimb, "WallClimb"},
    {ItemKind::Pack, "Pack"},
    {ItemKind::Bonus, "Bonus"},
    {ItemKind::PowerUp, "PowerUp"},
    {ItemKind::PlayerChanger, "PlayerChanger"},
    {ItemKind::Vehicle, "Vehicle"},
    {ItemKind::Property, "Property"},
    {ItemKind::Consume, "Consume"},
};

// A stat bonus of a clothes row.
struct StatRow {
    game::player::StatsList stat = game::player::StatsList::none;
    float value = 0;
    void Visit(engine::Fields& f);
};

// One catalogue item: its kind, ID and object name, the header it is filed under, its shop
// data, and the fields of its kind (other kinds' fields are ignored). Items refer to each
// other by name.
struct ItemRow {
    ItemKind kind = ItemKind::Header;
    int32_t id = 0;
    std::string name;
    // The header row's name; empty: at the catalogue's root.
    std::string category;
    // A header's kind files its category.
    game::items_shop::ItemsTypes type = game::items_shop::ItemsTypes::None;
    game::items_shop::ShopVariables shop;
    // The weapon, ammunition, vehicle, accessory model or new body template.
    std::string prefab;
    game::combat::AmmoTypes ammoType = game::combat::AmmoTypes::None;
    std::vector<game::items_shop::SkinSlot> slots;
    std::vector<StatRow> stats;
    std::string mesh;
    std::vector<std::string> materials;
    std::vector<std::string> accessories;
    std::vector<std::string> abilities;
    std::vector<std::string> skins;
    // Clothes the player's rig wears where nothing covers their slots.
    bool defaultClothes = false;
    bool hideByDefault = false;
    // Abilities: the active slots (else passive) and the effect's flags.
    bool active = false;
    bool collisionInvulnerability = false;
    bool explosionInvulnerability = false;
    bool explosion = false;
    std::vector<std::string> packed;
    game::items_shop::BonusTypes bonusType = game::items_shop::BonusTypes::Money;
    int32_t bonusValue = 1;
    int32_t duration = 60;
    int64_t cooldown = 600;
    engine::Vector3 modelSize{1, 2, 1};
    std::string period;
    int32_t income = 0;
    game::items_shop::EBooster booster = game::items_shop::EBooster::FirstAidKit;

    void Visit(engine::Fields& f);
};

// The rows of a catalogue table ({"items": [rows]}); bad rows are logged and left out.
std::vector<ItemRow> ReadItemCatalogue(const engine::Json& table, std::string_view place);
// The shipped catalogue, "Tables/Items", read once per World.
const std::vector<ItemRow>& ShippedItemCatalogue(engine::World& world);
// The rows' items under the catalogue object, each header's items under it, in row order; a
// name no row has is logged and left out of its list.
void BuildItemCatalogue(engine::Transform& catalogue, const std::vector<ItemRow>& rows);

}  // namespace content

template <>
struct engine::EnumNames<content::ItemKind> {
    static constexpr const auto& kNames = content::kItemKindNames;
};
