/*
 * Sums up the shop at the moment of writing and follows nothing during the run. Write reads the
 * bought items, the grants, the current loadout and the sales, and turns item IDs into names
 * through ItemName; Lines then prints those parts from the JSON.
 */
#include "app/recorders/shop_recorder.h"

#include <ostream>
#include <string>

#include "engine/json/fields.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/sales/sales_manager.h"
#include "items_shop/shop/shop_manager.h"

namespace app {

namespace {

namespace shop = game::items_shop;

// The catalogue's name of an item, its ID when the city's catalogue is gone.
std::string ItemName(int32_t id) {
    // Both the catalogue and the item may be missing, and either way the ID stands in: item 42 is
    // then listed as "42".
    const shop::ItemsManager* items = shop::ItemsManager::InstanceOrNull();
    const shop::GameItem* item = items != nullptr ? items->GetItem(id) : nullptr;
    return item != nullptr ? item->ShopVariables.Name : std::to_string(id);
}

void AddNamed(const shop::ShopManager::Table& table, engine::Json& named) {
    for (const auto& [id, count] : table) named[ItemName(id)] = count;
}

}  // namespace

void ShopRecorder::Write(const RecorderContext&, engine::Json& s) const {
    engine::Json owned = engine::Json::object();
    // Items bought for coins and for gems go into one object, so the summary doesn't tell which
    // currency was used.
    AddNamed(shop::ShopManager::BoughtItemsCoins(), owned);
    AddNamed(shop::ShopManager::BoughtItemsGems(), owned);
    engine::Json grants = engine::Json::object();
    AddNamed(shop::ShopManager::Grants(), grants);
    const shop::Loadout& loadout = shop::PlayerStoreProfile::CurrentLoadout();
    engine::Json weapons = engine::Json::object();
    for (const auto& [slot, id] : loadout.Weapons) {
        // An ID of 0 is taken as an empty slot and left out, so the summary lists only slots that
        // hold something.
        if (id != 0) weapons[slot] = ItemName(id);
    }
    engine::Json worn = engine::Json::object();
    for (const auto& [slot, id] : loadout.Skin) {
        if (id != 0) worn[slot] = ItemName(id);
    }
    engine::Json sales = engine::Json::object();
    // Keyed by the item's name like the other parts, with the sale's own value kept unchanged.
    for (const auto& [id, sale] : shop::SalesManager::currentSales()) sales[ItemName(id)] = sale;
    s["shop"] = {
        {"owned", owned}, {"equipped", {{"weapons", weapons}, {"skin", worn}}}, {"sales", sales}, {"grants", grants}};
}

void ShopRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& shop = s["shop"];
    out << "  shop: owned " << shop["owned"].dump() << "; equipped " << shop["equipped"]["weapons"].dump() << " and "
        << shop["equipped"]["skin"].dump() << "; on sale " << shop["sales"].dump() << "; granted "
        << shop["grants"].dump() << "\n";
}

}  // namespace app
