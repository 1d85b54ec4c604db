#include "items_shop/sales/sales_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"

namespace game::items_shop {
namespace {

// The day's sales: two items of the catalogue, never its first entry, never one at no price;
// a catalogue of one entry has nothing to put on sale (and draws no more than it can).
TEST(SalesManager, TheDaysSalesAreTwoItemsButNeverTheFirstEntry) {
    struct Case {
        const char* name;
        int entries;
        size_t sales;
    };
    const Case cases[] = {
        {"no catalogue", 0, 0},
        {"one entry", 1, 0},
        {"two entries", 2, 1},
        {"six entries", 6, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::GameObject& catalogue = engine::GameObject::Create("Catalogue");
        for (int i = 0; i < c.entries; ++i) {
            engine::GameObject& entry = engine::GameObject::Create("Item" + std::to_string(i));
            entry.GetTransform().SetParent(&catalogue.GetTransform(), false);
            auto& item = entry.AddComponent<GameItemWeapon>();
            item.ID = 100 + i;
            item.ShopVariables.price = 1000;
        }
        catalogue.AddComponent<ItemsManager>().Init();
        engine::GameObject::Create("Sales").AddComponent<SalesManager>().Init();
        EXPECT_EQ(SalesManager::currentSales().size(), c.sales);
        EXPECT_EQ(SalesManager::currentSales().count(100), 0U);
        for (const auto& [id, sale] : SalesManager::currentSales()) {
            EXPECT_TRUE(sale == 10 || sale == 20 || sale == 30) << sale;
        }
    }
}

}  // namespace
}  // namespace game::items_shop
