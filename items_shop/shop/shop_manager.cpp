#include "items_shop/shop/shop_manager.h"

#include <vector>

#include "combat/heroes/player_ability_manager.h"
#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/stuff/stuff_manager.h"

namespace game::items_shop {

namespace {
struct OwnershipTables {
    ShopManager::Table coins;
    ShopManager::Table gems;
};

void StoreTable(const ShopManager::Table& table, const char* keysName, const char* valuesName) {
    std::vector<int32_t> keys;
    std::vector<int32_t> values;
    for (const auto& [id, count] : table) {
        keys.push_back(id);
        values.push_back(count);
    }
    core::BaseProfile::StoreArray(keys, keysName);
    core::BaseProfile::StoreArray(values, valuesName);
}

void LoadTable(ShopManager::Table& table, const char* keysName, const char* valuesName) {
    table.clear();
    const auto keys = core::BaseProfile::ResolveArray<int32_t>(keysName);
    if (!keys) return;
    const auto values = core::BaseProfile::ResolveArray<int32_t>(valuesName);
    for (size_t i = 0; i < keys->size(); ++i) {
        const int32_t count = values && i < values->size() ? (*values)[i] : 0;
        table[(*keys)[i]] = count;
    }
}
}  // namespace

ShopManager* ShopManager::Instance() {
    return engine::Instance<ShopManager>::Find();
}

ShopManager* ShopManager::InstanceOrNull() {
    return engine::Instance<ShopManager>::Get();
}

bool ShopManager::InstanceExists() {
    return engine::Instance<ShopManager>::Exists();
}

bool ShopManager::IsOpen() {
    const ShopManager* shop = engine::Instance<ShopManager>::Get();
    return shop != nullptr && shop->Categories && shop->Categories->ActiveInHierarchy();
}

ShopManager::Table& ShopManager::BoughtItemsCoins() {
    return engine::Instance<OwnershipTables>::Require().coins;
}

ShopManager::Table& ShopManager::BoughtItemsGems() {
    return engine::Instance<OwnershipTables>::Require().gems;
}

ShopManager::Table& ShopManager::TableOf(const GameItem& item) {
    return item.ShopVariables.gemPrice ? BoughtItemsGems() : BoughtItemsCoins();
}

void ShopManager::Awake() {
    Init();
}

void ShopManager::Init() {
    if (inited) return;
    engine::Instance<ShopManager>::Claim(*this);
    if (ItemsManager* items = ItemsManager::Instance()) items->Init();
    if (StuffManager* stuff = StuffManager::Instance()) stuff->Init();
    LoadBI();
    inited = true;
}

void ShopManager::Start() {
    combat::PlayerAbilityManager::LoadAbilities();
    combat::PlayerAbilityManager::EnableEbilities();
}

bool ShopManager::BoughtAlredy(const GameItem* item) const {
    if (item == nullptr) return false;
    return TableOf(*item).count(item->ID) > 0;
}

bool ShopManager::BoughtAlredy(int32_t id) const {
    const ItemsManager* items = ItemsManager::Instance();
    return BoughtAlredy(items != nullptr ? items->GetItem(id) : nullptr);
}

int32_t ShopManager::GetBIValue(int32_t id, bool inGems) {
    if (!inited) LoadBI();
    const Table& table = inGems ? BoughtItemsGems() : BoughtItemsCoins();
    const auto found = table.find(id);
    return found != table.end() ? found->second : 0;
}

void ShopManager::SetBIValue(int32_t id, int32_t value) {
    BoughtItemsCoins()[id] = value;
    SaveBI();
}

void ShopManager::DeleteFromBI(int32_t id, bool fromGems) {
    (fromGems ? BoughtItemsGems() : BoughtItemsCoins()).erase(id);
    SaveBI();
}

void ShopManager::SaveBI() {
    StoreTable(BoughtItemsCoins(), BIKeysArrayName, BIValuesArrayName);
    StoreTable(BoughtItemsGems(), GemsBoughtItemsKeys, GemsBoughtItemsValues);
}

void ShopManager::LoadBI() {
    LoadTable(BoughtItemsCoins(), BIKeysArrayName, BIValuesArrayName);
    LoadTable(BoughtItemsGems(), GemsBoughtItemsKeys, GemsBoughtItemsValues);
}

void ShopManager::Give(GameItem* item, bool onBuy) {
    if (item == nullptr) {
        engine::Log::Warning("ShopManager: nothing to give");
        return;
    }
    Table& table = TableOf(*item);
    const auto owned = table.find(item->ID);
    if (owned != table.end()) {
        if (item->ShopVariables.MaxAmount == 1) return;
        owned->second += item->ShopVariables.PerStackAmount;
    } else {
        table[item->ID] = item->ShopVariables.PerStackAmount;
    }
    StuffManager* stuff = StuffManager::Instance();
    if (stuff != nullptr && (item->ShopVariables.InstantEquip || stuff->CanEquipInstantly(item, onBuy))) {
        stuff->EquipItem(item, true);
    }
    item->OnBuy();
    SaveBI();
}

void ShopManager::ClearBI(bool coinsOnly) {
    core::BaseProfile::ClearArray(BoughtItemsKeys);
    if (!coinsOnly) core::BaseProfile::ClearArray(GemsBoughtItemsKeys);
}

}  // namespace game::items_shop
