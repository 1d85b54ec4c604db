#include "items_shop/shop/shop_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "items_shop/items/game_item.h"
#include "items_shop/sales/sales_manager.h"
#include "items_shop/stuff/stuff_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::items_shop {
namespace {

// The one price rule: what the shop shows and checks truncates, what it charges rounds.
TEST(ShopManagerPrice, TheShownPriceTruncatesAndTheChargeRounds) {
    struct Case {
        const char* name;
        int32_t price;
        int32_t sale;
        int32_t shown;
        int32_t charged;
    };
    const Case cases[] = {
        {"no sale", 135, 0, 135, 135},   {"10 % off 135", 135, 10, 121, 122}, {"20 % off 1000", 1000, 20, 800, 800},
        {"30 % off 99", 99, 30, 69, 69}, {"a free item", 0, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        auto& item = engine::GameObject::Create("Item").AddComponent<GameItemWeapon>();
        item.ID = 42;
        item.ShopVariables.price = c.price;
        if (c.sale != 0) SalesManager::currentSales()[item.ID] = c.sale;
        EXPECT_EQ(ShopManager::ItemPrice(item, false), c.shown);
        EXPECT_EQ(ShopManager::ItemPrice(item, true), c.charged);
    }
}

// The ownership tables read whole key and count pairs: keys past the counts are logged and left
// out, counts past the keys are ignored.
TEST(ShopManagerTables, TheTablesLoadUpToTheShorterArray) {
    struct Case {
        const char* name;
        std::vector<int32_t> keys;
        std::vector<int32_t> values;
        ShopManager::Table loaded;
        int warnings;
    };
    const Case cases[] = {
        {"as many counts as keys", {8001, 8101}, {1, 30}, {{8001, 1}, {8101, 30}}, 0},
        {"a key without its count", {8001, 8101, 8201}, {1, 30}, {{8001, 1}, {8101, 30}}, 1},
        {"no counts at all", {8001}, {}, {}, 1},
        {"a count without its key", {8001}, {1, 5}, {{8001, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        core::BaseProfile::StoreArray(c.keys, ShopManager::BIKeysArrayName);
        if (!c.values.empty()) core::BaseProfile::StoreArray(c.values, ShopManager::BIValuesArrayName);
        engine::LogCapture log;
        // The shop reads its tables when it wakes.
        engine::GameObject::Create("Shop").AddComponent<ShopManager>();
        EXPECT_EQ(ShopManager::BoughtItemsCoins(), c.loaded);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    }
}

// The progress reset empties the tables in memory too, so a later save cannot write the old
// ownership back.
TEST(ShopManagerTables, AResetIsNotUndoneByALaterSave) {
    engine::World world;
    auto& shop = engine::GameObject::Create("Shop").AddComponent<ShopManager>();
    ShopManager::BoughtItemsCoins()[8001] = 1;
    ShopManager::BoughtItemsGems()[9001] = 1;
    shop.SaveBI();
    ShopManager::ClearBI(false);
    EXPECT_TRUE(ShopManager::BoughtItemsCoins().empty());
    EXPECT_TRUE(ShopManager::BoughtItemsGems().empty());
    shop.SaveBI();
    shop.LoadBI();
    EXPECT_EQ(ShopManager::BoughtItemsCoins().count(8001), 0U);
    EXPECT_EQ(ShopManager::BoughtItemsGems().count(9001), 0U);
}

// What the shop may not sell is refused, logged and without charge; what it may is charged at
// its rounded price and granted a stack.
TEST(ShopManagerBuy, WhatMayNotBeBoughtIsRefusedWithoutCharge) {
    struct Case {
        const char* name;
        int32_t owned;  // -1: not owned
        int32_t maxAmount;
        int32_t moneyLeft;
        int32_t countAfter;
        int warnings;
    };
    const Case cases[] = {
        {"a single item owned", 1, 1, 1000, 1, 1},
        {"a stack at its limit", 90, 90, 1000, 90, 1},
        // Kept as the shop has it: a stack that would reach the limit is not offered.
        {"a stack that would reach its limit", 60, 90, 1000, 60, 1},
        {"a stack under its limit", 30, 90, 900, 60, 0},
        {"not owned", -1, 90, 900, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
        auto& shop = engine::GameObject::Create("Shop").AddComponent<ShopManager>();
        auto& ammo = engine::GameObject::Create("Ammo").AddComponent<GameItemAmmo>();
        ammo.ID = 8101;
        ammo.ShopVariables.price = 100;
        ammo.ShopVariables.PerStackAmount = 30;
        ammo.ShopVariables.MaxAmount = c.maxAmount;
        if (c.owned >= 0) ShopManager::BoughtItemsCoins()[ammo.ID] = c.owned;
        player::PlayerInfoManager::SetMoney(1000);
        engine::LogCapture log;
        shop.Buy(&ammo);
        EXPECT_EQ(player::PlayerInfoManager::Money(), c.moneyLeft);
        EXPECT_EQ(shop.GetBIValue(ammo.ID, false), c.countAfter);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warnings);
    }
}

// A pack that holds itself, or packs that hold each other, are granted once each (the ammunition
// packed in both comes with each pack).
TEST(ShopManagerGive, PacksThatHoldThemselvesGrantEachItemOnce) {
    struct Case {
        const char* name;
        bool cycle;  // else the pack holds itself
    };
    for (const Case& c : {Case{"a pack holding itself", false}, Case{"two packs holding each other", true}}) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::GameObject::Create("Stuff").AddComponent<StuffManager>();
        auto& shop = engine::GameObject::Create("Shop").AddComponent<ShopManager>();
        auto& ammo = engine::GameObject::Create("Ammo").AddComponent<GameItemAmmo>();
        ammo.ID = 8101;
        ammo.ShopVariables.PerStackAmount = 30;
        ammo.ShopVariables.MaxAmount = 0;
        auto& first = engine::GameObject::Create("First").AddComponent<GameItemPack>();
        first.ID = 8501;
        first.ShopVariables.MaxAmount = 0;
        first.ShopVariables.InstantEquip = true;
        auto& second = engine::GameObject::Create("Second").AddComponent<GameItemPack>();
        second.ID = 8502;
        second.ShopVariables.MaxAmount = 0;
        second.ShopVariables.InstantEquip = true;
        first.PackedItems = {engine::Ref<GameItem>(c.cycle ? static_cast<GameItem*>(&second) : &first),
                             engine::Ref<GameItem>(&ammo)};
        second.PackedItems = {engine::Ref<GameItem>(&first), engine::Ref<GameItem>(&ammo)};
        shop.Give(&first, true);
        const ShopManager::Table& grants = ShopManager::Grants();
        EXPECT_EQ(grants.count(first.ID) != 0 ? grants.at(first.ID) : 0, 1);
        if (c.cycle) {
            EXPECT_EQ(grants.count(second.ID) != 0 ? grants.at(second.ID) : 0, 1);
        }
        EXPECT_EQ(grants.count(ammo.ID) != 0 ? grants.at(ammo.ID) : 0, c.cycle ? 2 : 1);
        EXPECT_EQ(shop.GetBIValue(ammo.ID, false), c.cycle ? 60 : 30);
    }
}

}  // namespace
}  // namespace game::items_shop
