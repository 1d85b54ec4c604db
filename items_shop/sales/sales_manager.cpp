/*
 * Chooses the day's discounted items and answers what discount an item has. Init reads the stored
 * day once, and UpdateSales either draws anew or loads the stored table. The table lives outside
 * the manager, so the static lookup works without a manager instance. Drawing needs the item
 * catalogue and the shop's ownership tables to be loaded first.
 */
#include "items_shop/sales/sales_manager.h"

#include <string>

#include "core/persistence/base_profile.h"
#include "core/utilities/time_manager.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/shop_manager.h"

namespace game::items_shop {

namespace {
// A type of its own, so that the table can be registered as a single shared instance.
struct Sales {
    std::map<int32_t, int32_t> current;
};

// Start of the local calendar day as a UTC file time: two calls on the same day give the same
// value.
int64_t TodaysMidnight() {
    return engine::Clock::Now().Date().ToFileTimeUtc();
}
}  // namespace

SalesManager* SalesManager::Instance() {
    return engine::Instance<SalesManager>::Find();
}

SalesManager* SalesManager::InstanceOrNull() {
    return engine::Instance<SalesManager>::Get();
}

bool SalesManager::InstanceExists() {
    return engine::Instance<SalesManager>::Exists();
}

std::map<int32_t, int32_t>& SalesManager::currentSales() {
    return engine::Instance<Sales>::Require().current;
}

void SalesManager::Awake() {
    engine::Instance<SalesManager>::Claim(*this);
}

void SalesManager::Init() {
    if (inited) return;
    lastSalesUpdateTime = core::BaseProfile::ResolveValue<int64_t>(lastSalesUpdateKey, 0);
    // The stored day is today's, the value in memory stays 0: a first start draws.
    if (lastSalesUpdateTime == 0) core::BaseProfile::StoreValue(TodaysMidnight(), lastSalesUpdateKey);
    // Sales are decided once, at Init; a day that changes during play has no effect until
    // UpdateSales is called again.
    UpdateSales();
    inited = true;
}

void SalesManager::UpdateSales() {
    if (core::TimeManager::AnotherDay(lastSalesUpdateTime)) {
        DrawSales();
    } else {
        currentSales() =
            core::BaseProfile::ResolveValue<std::map<int32_t, int32_t>>(currentSalesKey, std::map<int32_t, int32_t>{});
    }
    if (!DebugLog) return;
    const ItemsManager* items = ItemsManager::Instance();
    for (const auto& [id, percent] : currentSales()) {
        const GameItem* item = items != nullptr ? items->GetItem(id) : nullptr;
        engine::Log::Info(std::to_string(percent) + " sale for item " +
                          (item != nullptr ? item->ShopVariables.Name : ""));
    }
}

void SalesManager::DrawSales() {
    std::map<int32_t, int32_t>& sales = currentSales();
    sales.clear();
    const ItemsManager* items = ItemsManager::Instance();
    const ShopManager* shop = ShopManager::Instance();
    // Stands in for the catalogue without an item manager. It must outlive the reference bound to
    // it below.
    const std::vector<engine::Ref<GameItem>> none;
    const std::vector<engine::Ref<GameItem>>& catalogue = items != nullptr ? items->CatalogueOrder() : none;
    const int n = static_cast<int>(catalogue.size());
    // The draws have their own numbers, seeded by the day, so the day's sales never move the rest
    // of play's random numbers and the same day draws the same sales.
    const int64_t midnight = TodaysMidnight();
    // The division turns the time into a day number, small enough for the 32-bit seed.
    engine::Random random(static_cast<uint32_t>(midnight / engine::TimeSpan::TicksPerDay));
    // The first entry is never drawn, so under two entries nothing can go on sale.
    if (SalesCount > 0 && n > 1 && !SalesValues.empty()) {
        int chosen = 0;
        // Rejected entries use up a draw but not a place, so the limit ends the loop when fewer
        // than SalesCount items qualify.
        for (int draw = 0; draw < MaxDraws && chosen < SalesCount; ++draw) {
            const GameItem* item = catalogue[static_cast<size_t>(random.Range(1, n))].Get();
            if (item == nullptr) continue;
            const ShopVariables& v = item->ShopVariables;
            // Leaves out owned items, dividers, hidden and free items, and those already chosen
            // today.
            if ((shop != nullptr && shop->BoughtAlredy(item)) || v.isDivision || v.HideInShop || v.price == 0 ||
                sales.count(item->ID) > 0)
                continue;
            // The discount is drawn only for an accepted item. With three values the index is 0 to
            // 2, so a longer list needs no change here.
            sales[item->ID] = SalesValues[static_cast<size_t>(random.Range(0, static_cast<int>(SalesValues.size())))];
            ++chosen;
        }
    }
    // Stored even when empty, or yesterday's sales would be loaded again at the next start today.
    core::BaseProfile::StoreValue(sales, currentSalesKey);
    lastSalesUpdateTime = midnight;
    core::BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
}

float SalesManager::GetSale(int32_t id) {
    const std::map<int32_t, int32_t>& sales = currentSales();
    const auto found = sales.find(id);
    return found != sales.end() ? static_cast<float>(found->second) : 0.0f;
}

int SalesManager::GetSale(int32_t id, std::string& text) const {
    const auto sale = static_cast<int>(GetSale(id));
    // Cleared first, so the caller's old text never remains: a 25 percent sale returns 25 with an
    // empty text.
    text.clear();
    if (sale == 10) text = SalesText[0];
    if (sale == 20) text = SalesText[1];
    if (sale == 30) text = SalesText[2];
    return sale;
}

}  // namespace game::items_shop
