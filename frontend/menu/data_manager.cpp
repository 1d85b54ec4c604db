/*
 * Keeps two saved records in memory, what the player owns and how far purchases have got, and
 * checks them against the content's price list. Awake claims the single instance, picks a
 * catalogue and loads both records, writing defaults where nothing could be loaded. A purchase
 * step finds the progress entry and the price row, moves the progress, and at the full price hands
 * over to UnlockHero or UnlockColor, which change the ownership record. Selection is separate and
 * touches ownership alone. Each mutating step saves the record it changed.
 */
#include "frontend/menu/data_manager.h"

#include <algorithm>
#include <string>

#include "core/utilities/singleton.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "frontend/data/stored_record.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "player/progress/player_info_manager.h"

namespace game::frontend {

namespace {

// Held apart from the manager so that the static isInitialized can answer without a manager to
// ask.
struct DataManagerState {
    bool isInitialized = false;
};

}  // namespace

DataManager* DataManager::Instance() {
    return &core::Singleton<DataManager>::Instance();
}

DataManager* DataManager::InstanceOrNull() {
    return engine::Instance<DataManager>::Get();
}

bool DataManager::InstanceExists() {
    return engine::Instance<DataManager>::Exists();
}

bool DataManager::isInitialized() {
    return engine::Instance<DataManagerState>::Require().isInitialized;
}

void DataManager::Awake() {
    // A copy made by a later load of the menu goes with its root; the first keeps the records.
    if (!engine::Instance<DataManager>::ClaimFirst(*this)) return;
    SwitchChar();
    LoadData_User();
    LoadData_User_Shop();
    // Set last, so true means that both records are in memory.
    engine::Instance<DataManagerState>::Require().isInitialized = true;
}

void DataManager::LoadData_User() {
    if (StoredRecord::Load(kDataUserKey, data_User)) return;
    data_User = Data_User::Default();
    SaveData_User();
}

// The fallback builds from dataTransformerShopSO, so the price list must be filled in before Awake
// runs.
void DataManager::LoadData_User_Shop() {
    if (StoredRecord::Load(kDataUserShopKey, data_User_Shop)) return;
    LoadDefaultData();
}

void DataManager::LoadDefaultData() {
    data_User_Shop = DefaultShop();
    SaveData_User_Shop();
}

void DataManager::SaveData_User() {
    StoredRecord::Save(kDataUserKey, data_User);
}

void DataManager::SaveData_User_Shop() {
    StoredRecord::Save(kDataUserShopKey, data_User_Shop);
}

void DataManager::SwitchChar() {
    // Points into this object's own array: it lasts as long as the manager and is not to be freed.
    dataTransformerSO = &dataSO[items_shop::ABTestConfigure::CfCharacter() ? 0 : 1];
}

// Mirrors the price list with zero progress: a row with colours 0, 1 and 2 gives one hero entry
// holding three colour entries at 0. The purchase steps look their target up in this record first
// and do nothing when it has no entry.
Data_User_Shop DataManager::DefaultShop() const {
    Data_User_Shop shop;
    for (const Data_Transformer_Shop& row : dataTransformerShopSO.ListData_Transformer_Shop) {
        Data_User_Progress_Shop progress;
        progress.idTransformer = row.idTransformer;
        for (const Data_ColorTransformer_Shop& color : row.listColorTransformer)
            progress.listProgressColorTransformer.push_back({color.idColorTransformer, 0});
        shop.listProgressTransformer.push_back(std::move(progress));
    }
    return shop;
}

const TransformerData* DataManager::GetTransformerDataById(int32_t id) const {
    for (const TransformerData& hero : GetListTransformer_Data())
        if (hero.Id == id) return &hero;
    engine::Log::Error("Can't find Transformer by id : " + std::to_string(id));
    return nullptr;
}

const TransformerData* DataManager::GetCurrentTransformerSelected() const {
    return GetTransformerDataById(data_User.CurrentIdTransformerSelected());
}

const std::vector<TransformerData>& DataManager::GetListTransformer_Data() const {
    // Before the first SwitchChar the unflagged catalogue serves, as SwitchChar would choose it.
    return (dataTransformerSO != nullptr ? *dataTransformerSO : dataSO[1]).TransformerDatas;
}

const std::vector<Data_Transformer_Shop>& DataManager::GetListData_Transformer_Shop() const {
    return dataTransformerShopSO.ListData_Transformer_Shop;
}

const std::vector<Data_User_Transformer>& DataManager::GetListTransformerUnlocked_Data_User() const {
    return data_User.listTransformerUnlocked;
}

// Returns the first row with that id, or null. The pointer goes into the price list, so it holds
// only while that list is unchanged.
const Data_Transformer_Shop* DataManager::ShopRow(int32_t idHero) const {
    for (const Data_Transformer_Shop& row : dataTransformerShopSO.ListData_Transformer_Shop)
        if (row.idTransformer == idHero) return &row;
    return nullptr;
}

// With an ad price of 3, three calls take the progress to 1, 2 and 3, and the third unlocks the
// hero. With a gold price of 5000 and 4000 in the wallet, the progress stays as it was and nothing
// unlocks. The lookups and the ownership check come first, so an early return changes nothing.
void DataManager::UpdateDataUserShop_Hero(int32_t idHero) {
    Data_User_Progress_Shop* progress = data_User_Shop.FindHero(idHero);
    if (progress == nullptr) return;
    // A daily reward can grant a hero the player has: that must not add a second owned record
    // nor count progress past the price.
    if (data_User.FindHero(idHero) != nullptr) return;
    const Data_Transformer_Shop* row = ShopRow(idHero);
    if (row == nullptr) return;
    if (row->typeBuy == ETypeBuy::Gold) {
        if (player::PlayerInfoManager::Money() >= row->requireValue) {
            // The total spent moves as the item shop's purchases move it; the caller charges.
            if (player::PlayerInfoManager* wallet = player::PlayerInfoManager::InstanceOrNull())
                wallet->AddSpendMoney(-row->requireValue);
            // Jumping straight to the full price lets the check shared with the ad path do the
            // unlocking.
            progress->progressRequireValue = row->requireValue;
        }
    } else {
        ++progress->progressRequireValue;
    }
    // Saved on both paths, so a partly paid ad count survives a restart.
    SaveData_User_Shop();
    if (progress->progressRequireValue >= row->requireValue) {
        // Capped in memory only: storage has it with the shop record's next save.
        progress->progressRequireValue = row->requireValue;
        UnlockHero(idHero);
    }
}

// Needs an entry for the colour in both the progress record and the price list. Both are found
// before the wallet is touched, so an unknown hero or colour costs nothing.
void DataManager::UpdateDataUserShop_Color(int32_t idHero, int32_t idColor) {
    Data_User_Progress_Shop* progress = data_User_Shop.FindHero(idHero);
    if (progress == nullptr) return;
    auto colorProgress =
        std::find_if(progress->listProgressColorTransformer.begin(), progress->listProgressColorTransformer.end(),
                     [idColor](const auto& c) { return c.idColorTransformer == idColor; });
    if (colorProgress == progress->listProgressColorTransformer.end()) return;
    const Data_Transformer_Shop* row = ShopRow(idHero);
    if (row == nullptr) return;
    auto colorRow = std::find_if(row->listColorTransformer.begin(), row->listColorTransformer.end(),
                                 [idColor](const auto& c) { return c.idColorTransformer == idColor; });
    if (colorRow == row->listColorTransformer.end()) return;
    if (colorRow->typeBuy == ETypeBuy::Gold) {
        // Read once, so the check and the charge use the same balance: 1200 with a price of 500
        // leaves 700.
        const int money = player::PlayerInfoManager::Money();
        if (money >= colorRow->requireValue) {
            // This step charges the wallet itself and records no spend.
            player::PlayerInfoManager::SetMoney(money - colorRow->requireValue);
            colorProgress->progressRequireValue = colorRow->requireValue;
        }
    } else {
        ++colorProgress->progressRequireValue;
    }
    // Gold and ad purchases meet here. A wallet that was too small left the progress alone, so it
    // normally falls short of the price and the colour stays locked.
    if (colorProgress->progressRequireValue >= colorRow->requireValue) {
        colorProgress->progressRequireValue = colorRow->requireValue;
        UnlockColor(idHero, idColor);
    }
    SaveData_User_Shop();
}

void DataManager::UnlockHero(int32_t idHero) {
    // The new hero starts with its base colour in use but is not itself selected; that takes a
    // call to UseTransformer.
    data_User.listTransformerUnlocked.push_back({idHero, {{0, true}}, false});
    SaveData_User();
}

void DataManager::UnlockColor(int32_t idHero, int32_t idColor) {
    Data_User_Transformer* hero = data_User.FindHero(idHero);
    if (hero == nullptr) return;
    hero->listColorUnlocked.push_back({idColor, false});
    SaveData_User();
}

void DataManager::UseTransformer(int32_t idHero) {
    // Assigns the flag on each record instead of just setting the new one, which keeps one id in
    // use at a time. An id that is not owned therefore leaves no hero in use.
    for (Data_User_Transformer& hero : data_User.listTransformerUnlocked) hero.isUse = hero.idTransformer == idHero;
    SaveData_User();
}

void DataManager::UseColorTransformer(int32_t idColor) {
    for (Data_User_Transformer& hero : data_User.listTransformerUnlocked) {
        if (!hero.isUse) continue;
        // The same rule as for heroes: a colour this hero does not own leaves none of its colours
        // in use.
        for (Data_User_ColorTransformer& color : hero.listColorUnlocked) color.isUse = color.idColor == idColor;
        break;
    }
    SaveData_User();
}

}  // namespace game::frontend
