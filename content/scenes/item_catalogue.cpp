/*
 * Reads the item table into rows and turns the rows into a tree of shop item objects. Visit maps
 * and checks one row, ReadItemCatalogue reads a whole table, and ShippedItemCatalogue shares the
 * shipped one through the world's SceneAssets. BuildItemCatalogue then works in two passes: the
 * first creates the objects and their components through MakeItem, the second links items to one
 * another by name. Links that can't be resolved are logged and left out, so one bad name does not
 * stop the build.
 */
#include "content/scenes/item_catalogue.h"

#include <map>
#include <memory>
#include <string>

#include "content/scenes/scene_assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "items_shop/items/game_item_ability.h"
#include "items_shop/items/game_item_power_up.h"
#include "items_shop/items/game_item_skin.h"
#include "items_shop/items/game_item_vehicle.h"

namespace content {

namespace shop = game::items_shop;

void StatRow::Visit(engine::Fields& f) {
    f.Required("stat", stat);
    f.Required("value", value);
}

void ItemRow::Visit(engine::Fields& f) {
    f.Required("kind", kind);
    f.Required("id", id);
    f.Required("name", name);
    f("category", category);
    f("type", type);
    // Set before the title is read, so a row with no title is shown under its name: a row named
    // "Pistol" without one gets shop.Name "Pistol".
    shop.Name = name;
    f("title", shop.Name);
    f("price", shop.price);
    f("gemPrice", shop.gemPrice);
    f("instantEquip", shop.InstantEquip);
    f("hideInShop", shop.HideInShop);
    f("icon", shop.ItemIcon);
    f("maxAmount", shop.MaxAmount);
    f("perStack", shop.PerStackAmount);
    f("description", shop.Description);
    f("playerLvl", shop.playerLvl);
    f("vipLvl", shop.VipLvl);
    f("prefab", prefab);
    f("ammoType", ammoType);
    f("slots", slots);
    f.Rows("stats", stats);
    f("mesh", mesh);
    f("materials", materials);
    f("accessories", accessories);
    f("abilities", abilities);
    f("skins", skins);
    f("defaultClothes", defaultClothes);
    f("hideByDefault", hideByDefault);
    f("active", active);
    f("collisionInvulnerability", collisionInvulnerability);
    f("explosionInvulnerability", explosionInvulnerability);
    f("explosion", explosion);
    f("packed", packed);
    f("bonusType", bonusType);
    f("bonusValue", bonusValue);
    f("duration", duration);
    f("cooldown", cooldown);
    f("modelSize", modelSize);
    f("period", period);
    f("income", income);
    f("booster", booster);
    // The checks below concern incoming data only; a pass that is not reading stops here.
    if (!f.IsReading()) return;
    if (id == 0) f.Reject("id", "0 is no item");
    // These are the kinds for which MakeItem builds a Prefab from the name without testing it for
    // empty. Ammo and accessories may leave it out, and MakeItem tests for that.
    const bool needsPrefab = kind == ItemKind::Weapon || kind == ItemKind::Vehicle || kind == ItemKind::PlayerChanger;
    if (needsPrefab && prefab.empty()) f.Reject("prefab", "this kind needs its template");
    const bool skin = kind == ItemKind::Clothes || kind == ItemKind::Accessory;
    if (skin && slots.empty()) f.Reject("slots", "a skin fills at least one slot");
}

std::vector<ItemRow> ReadItemCatalogue(const engine::Json& table, std::string_view place) {
    struct Table {
        std::vector<ItemRow> items;
        void Visit(engine::Fields& f) { f.Rows("items", items); }
    } read;
    // A table that fails to read gives an empty list, not the rows read up to that point.
    if (!engine::ReadRow(table, read, place)) return {};
    // The move is spelled out because items is a member of a local, which a return statement would
    // otherwise copy.
    return std::move(read.items);
}

const std::vector<ItemRow>& ShippedItemCatalogue(engine::World& world) {
    // The rows are kept under the table's name in the world's SceneAssets. The reference returned
    // below relies on that: the local pointer ends with this call, so callers must not keep the
    // reference beyond the world's assets.
    auto rows = SceneAssets::Of(world).Named<std::vector<ItemRow>>("Tables/Items", [&world] {
        auto made = std::make_shared<std::vector<ItemRow>>();
        // If the table can't be loaded, the vector stays empty and callers get a catalogue with no
        // items, not a null.
        if (auto json = world.resources.LoadJson("Tables/Items")) *made = ReadItemCatalogue(*json, "Tables/Items");
        return made;
    });
    return *rows;
}

namespace {

// Sets what all kinds share, the ID and the shop variables, while the component is being added.
// Fields that belong to one kind are set by MakeItem after this returns, on a component that is
// already attached.
template <class Item>
Item& Make(engine::GameObject& object, const ItemRow& row) {
    return object.AddComponentWith<Item>([&](Item& item) {
        item.ID = row.id;
        item.ShopVariables = row.shop;
    });
}

shop::GameItem& MakeItem(engine::GameObject& object, const ItemRow& row) {
    switch (row.kind) {
        case ItemKind::Header: {
            auto& header = Make<shop::GameItem>(object, row);
            header.Type = row.type;
            // Set after Make has copied the row's shop variables, since that copy would overwrite
            // it.
            header.ShopVariables.isDivision = true;
            return header;
        }
        case ItemKind::Weapon: {
            auto& weapon = Make<shop::GameItemWeapon>(object, row);
            weapon.Weapon = engine::Prefab{row.prefab};
            return weapon;
        }
        case ItemKind::Ammo: {
            auto& ammo = Make<shop::GameItemAmmo>(object, row);
            ammo.AmmoType = row.ammoType;
            // An empty name leaves ammoPrefab at its default instead of storing a Prefab with no
            // name; the accessory's model below is treated the same way.
            if (!row.prefab.empty()) ammo.ammoPrefab = engine::Prefab{row.prefab};
            return ammo;
        }
        case ItemKind::Clothes: {
            auto& clothes = Make<shop::GameItemClothes>(object, row);
            clothes.SkinMesh = row.mesh;
            clothes.SkinMaterials = row.materials;
            clothes.HideByDefault = row.hideByDefault;
            return clothes;
        }
        case ItemKind::Accessory: {
            auto& accessory = Make<shop::GameItemAccessory>(object, row);
            if (!row.prefab.empty()) accessory.ModelPrefab = engine::Prefab{row.prefab};
            return accessory;
        }
        case ItemKind::SuperFly: {
            auto& fly = Make<shop::GameItemSuperFly>(object, row);
            fly.CollisionInvulnerability = row.collisionInvulnerability;
            fly.ExplosionInvulnerability = row.explosionInvulnerability;
            return fly;
        }
        case ItemKind::Rope:
            return Make<shop::GameItemRope>(object, row);
        case ItemKind::SuperKick:
            return Make<shop::GameItemSuperKick>(object, row);
        case ItemKind::SuperLanding: {
            auto& landing = Make<shop::GameItemSuperLanding>(object, row);
            landing.SuperLandingExplosion = row.explosion;
            return landing;
        }
        case ItemKind::WallClimb:
            return Make<shop::GameItemWallClimb>(object, row);
        case ItemKind::Pack:
            return Make<shop::GameItemPack>(object, row);
        case ItemKind::Bonus: {
            auto& bonus = Make<shop::GameItemBonus>(object, row);
            bonus.BonusType = row.bonusType;
            bonus.BonusValue = row.bonusValue;
            return bonus;
        }
        case ItemKind::PowerUp:
        case ItemKind::PlayerChanger: {
            // A player changer is a power-up too, so both kinds share the duration and cooldown
            // through the base reference. The cast below then picks out the changer for its two
            // extra fields.
            shop::GameItemPowerUp& powerUp = row.kind == ItemKind::PowerUp
                                                 ? Make<shop::GameItemPowerUp>(object, row)
                                                 : Make<shop::GameItemPlayerChanger>(object, row);
            powerUp.Duration = row.duration;
            powerUp.Cooldawn = row.cooldown;
            if (auto* changer = dynamic_cast<shop::GameItemPlayerChanger*>(&powerUp)) {
                changer->NewPlayerPrefab = engine::Prefab{row.prefab};
                changer->ModelSizeVector = row.modelSize;
            }
            return powerUp;
        }
        case ItemKind::Vehicle: {
            auto& vehicle = Make<shop::GameItemVehicle>(object, row);
            vehicle.VehiclePrefab = engine::Prefab{row.prefab};
            return vehicle;
        }
        case ItemKind::Property: {
            auto& property = Make<shop::GameItemProperty>(object, row);
            property.Period = row.period;
            property.Income = row.income;
            return property;
        }
        case ItemKind::Consume: {
            auto& consume = Make<shop::GameConsumeItem>(object, row);
            consume.eBooster = row.booster;
            return consume;
        }
    }
    // Reached only by a kind value with no case above; such a row still becomes a plain item, so
    // the caller gets a valid reference every time.
    return Make<shop::GameItem>(object, row);
}

// Turns names into typed references, keeping their order. A name that is unknown, or whose item is
// not a T, is logged and skipped, so the result can be shorter than the list: two names with one
// of the wrong kind give one reference. Don't match the result to the names by index.
template <class T>
std::vector<engine::Ref<T>> Named(const std::map<std::string, shop::GameItem*>& byName,
                                  const std::vector<std::string>& names, const ItemRow& row, const char* field) {
    std::vector<engine::Ref<T>> found;
    for (const std::string& name : names) {
        const auto item = byName.find(name);
        auto* typed = item != byName.end() ? dynamic_cast<T*>(item->second) : nullptr;
        if (typed == nullptr) {
            engine::Log::Warning("Tables/Items: " + row.name + "." + field + ": no item \"" + name +
                                 "\" of that kind; left out");
            continue;
        }
        found.emplace_back(typed);
    }
    return found;
}

}  // namespace

void BuildItemCatalogue(engine::Transform& catalogue, const std::vector<ItemRow>& rows) {
    std::map<std::string, shop::GameItem*> byName;
    std::map<std::string, engine::Transform*> headers;
    // A header has to come before the rows in its category, because headers fills up as the rows
    // are walked. With "Guns" first, a later row of category "Guns" goes under it; the other way
    // round, that row lands at the root with a warning. A header can have a category itself and so
    // sit under an earlier header.
    for (const ItemRow& row : rows) {
        engine::GameObject& object = engine::GameObject::Create(row.name);
        engine::Transform* parent = &catalogue;
        if (!row.category.empty()) {
            const auto header = headers.find(row.category);
            if (header != headers.end()) {
                parent = header->second;
            } else {
                engine::Log::Warning("Tables/Items: " + row.name + ".category: no header \"" + row.category +
                                     "\"; at the catalogue's root");
            }
        }
        object.GetTransform().SetParent(parent, false);
        shop::GameItem& item = MakeItem(object, row);
        // Row names need to be distinct: the map holds one item for each name, the last one made,
        // and the second pass finds items only through it.
        byName[row.name] = &item;
        if (row.kind == ItemKind::Header) headers[row.name] = &object.GetTransform();
    }
    // Linking waits until all items exist, so a row may name one further down the table, and a
    // skin and an ability may name each other.
    for (const ItemRow& row : rows) {
        shop::GameItem* item = byName[row.name];
        // The type tests are separate ifs, not a chain, so an item that passes several of them
        // gets the fields of each. Testing the component's type instead of the row's kind also
        // covers classes derived from these.
        if (auto* skin = dynamic_cast<shop::GameItemSkin*>(item)) {
            skin->OccupiedSlots = row.slots;
            for (const StatRow& stat : row.stats) skin->StatAttributes.push_back({stat.stat, stat.value});
            skin->RelatedAbilitys = Named<shop::GameItemAbility>(byName, row.abilities, row, "abilities");
        }
        if (auto* clothes = dynamic_cast<shop::GameItemClothes*>(item))
            clothes->RelatedAccesories = Named<shop::GameItemAccessory>(byName, row.accessories, row, "accessories");
        if (auto* ability = dynamic_cast<shop::GameItemAbility*>(item)) {
            ability->IsActive = row.active;
            ability->RelatedSkins = Named<shop::GameItemSkin>(byName, row.skins, row, "skins");
        }
        // Asking for the base GameItem lets a pack hold items of different kinds; only unknown
        // names are dropped.
        if (auto* pack = dynamic_cast<shop::GameItemPack*>(item))
            pack->PackedItems = Named<shop::GameItem>(byName, row.packed, row, "packed");
    }
}

}  // namespace content
