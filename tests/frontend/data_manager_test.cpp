/*
 * Runs DataManager against the settings store and checks both the records in memory and the JSON
 * written under its two keys. One record holds the heroes and colours the player owns and uses,
 * the other the progress towards each price. The cases cover creating, reloading and repairing the
 * records, and the steps that raise progress until a hero or colour is unlocked. Each test builds
 * its own world and gets its manager from MakeData, so anything the manager must find in the store
 * has to be written before that call.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "frontend/data/stored_record.h"
#include "frontend/menu/data_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::frontend {
namespace {

// A shop of three heroes: hero 1 for three rewarded ads with a colour for two, hero 2 for 1000
// gold with a colour for 300 gold.
DataTransformerShopSO Shop() {
    // Hero 0 has no price and no colours to buy. The brace order is name, id, way of buying,
    // price, colours, and for a colour it is id, way of buying, price.
    DataTransformerShopSO shop;
    shop.ListData_Transformer_Shop = {
        {"Zero", 0, ETypeBuy::WatchAds, 0, {}},
        {"One", 1, ETypeBuy::WatchAds, 3, {{1, ETypeBuy::WatchAds, 2}}},
        {"Two", 2, ETypeBuy::Gold, 1000, {{1, ETypeBuy::Gold, 300}}},
    };
    return shop;
}

// Creates a manager with its shop and catalogue filled in by the callback. They have to be set
// there and not on the returned reference, because the default progress record is derived from the
// shop and the tests read it straight after this call, without a world step.
DataManager& MakeData() {
    return engine::GameObject::Create("DataManager").AddComponentWith<DataManager>([](DataManager& d) {
        d.dataTransformerShopSO = Shop();
        d.dataSO[1].TransformerDatas = {{"Zero", 0, "", "", "avatar0", {}, {}, ""}};
    });
}

// Finds a hero's progress entry. It throws when there is none, so a missing entry fails the test
// and cannot pass for a progress of 0. The result refers into the manager's own list, so it is
// best read at once and not kept across an update.
const Data_User_Progress_Shop& Progress(const DataManager& data, int hero) {
    for (const Data_User_Progress_Shop& p : data.data_User_Shop.listProgressTransformer)
        if (p.idTransformer == hero) return p;
    throw std::runtime_error("no progress entry");
}

// Counts the records for a hero instead of answering yes or no, so that a hero unlocked twice
// shows up as 2. Each comparison adds 0 or 1.
int Owned(const DataManager& data, int hero) {
    int n = 0;
    for (const Data_User_Transformer& h : data.GetListTransformerUnlocked_Data_User()) n += h.idTransformer == hero;
    return n;
}

TEST(DataManager, AFirstRunWritesBothDefaultsInFieldOrderAndASecondRunReadsThemUnchanged) {
    engine::World world;
    EXPECT_FALSE(DataManager::isInitialized());
    DataManager& data = MakeData();
    EXPECT_TRUE(DataManager::isInitialized());
    const std::string user = engine::Settings::GetString(DataManager::kDataUserKey, "");
    // A new player owns hero 0 alone, in use, with colour 0 in use. The string also fixes the
    // field order, so reordering the written fields fails here.
    EXPECT_EQ(user,
              R"({"listTransformerUnlocked":[{"idTransformer":0,"listColorUnlocked":[{"idColor":0,"isUse":true}],)"
              R"("isUse":true}]})");
    // Each shop row gives one progress entry at 0, with one colour entry per colour on sale. Hero
    // 0 sells none and still gets an entry, with an empty list.
    EXPECT_EQ(engine::Settings::GetString(DataManager::kDataUserShopKey, ""),
              R"({"listProgressTransformer":[{"idTransformer":0,"listProgressColorTransformer":[],)"
              R"("progressRequireValue":0},{"idTransformer":1,"listProgressColorTransformer":[)"
              R"({"idColorTransformer":1,"progressRequireValue":0}],"progressRequireValue":0},)"
              R"({"idTransformer":2,"listProgressColorTransformer":[{"idColorTransformer":1,)"
              R"("progressRequireValue":0}],"progressRequireValue":0}]})");
    EXPECT_EQ(data.data_User.CurrentIdTransformerSelected(), 0);
    ASSERT_NE(data.GetCurrentTransformerSelected(), nullptr);

    // The next run (the same store, a new manager) reads what is stored.
    data.UnlockHero(1);
    data.UseTransformer(1);
    engine::Destroy(&data.GetGameObject());
    // The step after Destroy lets the old manager go before the second one is created in the same
    // world.
    world.Step();
    DataManager& again = MakeData();
    EXPECT_EQ(again.data_User.CurrentIdTransformerSelected(), 1);
    // Hero 0 stays owned but goes out of use when hero 1 is chosen, so one hero is in use at a
    // time. A newly unlocked hero starts with colour 0 in use.
    EXPECT_EQ(engine::Settings::GetString(DataManager::kDataUserKey, ""),
              R"({"listTransformerUnlocked":[{"idTransformer":0,"listColorUnlocked":[{"idColor":0,"isUse":true}],)"
              R"("isUse":false},{"idTransformer":1,"listColorUnlocked":[{"idColor":0,"isUse":true}],"isUse":true}]})");
}

TEST(DataManager, AnAdPricedHeroIsOwnedAtTheThirdStepAndFurtherStepsChangeNothing) {
    engine::World world;
    DataManager& data = MakeData();
    for (int step = 1; step <= 3; ++step) {
        // Ownership is checked before each step. With a price of 3 the hero is still locked at
        // progress 0, 1 and 2, and the step that brings it to 3 unlocks it.
        EXPECT_EQ(Owned(data, 1), 0) << step;
        data.UpdateDataUserShop_Hero(1);
        EXPECT_EQ(Progress(data, 1).progressRequireValue, step);
    }
    EXPECT_EQ(Owned(data, 1), 1);
    // A step for a hero already owned (a daily reward can ask for one): no second record and
    // no progress past the price, in memory or stored.
    const std::string stored = engine::Settings::GetString(DataManager::kDataUserShopKey, "");
    data.UpdateDataUserShop_Hero(1);
    EXPECT_EQ(Owned(data, 1), 1);
    EXPECT_EQ(Progress(data, 1).progressRequireValue, 3);
    // Comparing the whole stored text also catches a change to another hero's progress.
    EXPECT_EQ(engine::Settings::GetString(DataManager::kDataUserShopKey, ""), stored);
}

TEST(DataManager, TheGoldHeroStepRecordsTheSpendAndTheColourStepChargesItself) {
    engine::World world;
    auto& wallet = engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
    (void)wallet;
    DataManager& data = MakeData();
    // One gold short of hero 2's price of 1000, the highest balance that must still be refused.
    player::PlayerInfoManager::SetMoney(999);
    // Replaces the text saved when the manager was created, so that the check after the step can
    // only be met by a new save.
    engine::Settings::SetString(DataManager::kDataUserShopKey, "");
    data.UpdateDataUserShop_Hero(2);
    // Too little money: nothing changes, but the record is saved.
    EXPECT_EQ(Progress(data, 2).progressRequireValue, 0);
    EXPECT_EQ(Owned(data, 2), 0);
    EXPECT_NE(engine::Settings::GetString(DataManager::kDataUserShopKey, ""), "");

    player::PlayerInfoManager::SetMoney(1500);
    const int spentBefore = player::PlayerInfoManager::TotalSpentMoney();
    data.UpdateDataUserShop_Hero(2);
    EXPECT_EQ(Owned(data, 2), 1);
    // A gold purchase takes progress from 0 to the full price in one step, where an ad step adds
    // 1.
    EXPECT_EQ(Progress(data, 2).progressRequireValue, 1000);
    // The hero's price is charged by the caller; the step records the spend.
    EXPECT_EQ(player::PlayerInfoManager::Money(), 1500);
    // Only a change in the total is required here, not its amount.
    EXPECT_NE(player::PlayerInfoManager::TotalSpentMoney(), spentBefore);

    data.UpdateDataUserShop_Color(2, 1);
    // Unlike the hero step, the colour step takes the money itself: 1500 - 300 = 1200. A caller
    // that also charged for a colour would charge twice.
    EXPECT_EQ(player::PlayerInfoManager::Money(), 1200);
    // Colour 0 came with the hero and the bought colour 1 is appended after it. The size is
    // asserted first because the next line indexes the second entry.
    ASSERT_EQ(data.data_User.FindHero(2)->listColorUnlocked.size(), 2u);
    EXPECT_EQ(data.data_User.FindHero(2)->listColorUnlocked[1].idColor, 1);
}

TEST(DataManager, WithNoHeroInUseBothCurrentIdsAreZero) {
    engine::World world;
    DataManager& data = MakeData();
    // Hero 3 is not in the shop, which shows that unlocking and choosing a hero do not depend on a
    // shop row.
    data.UnlockHero(3);
    data.UseTransformer(3);
    data.UseColorTransformer(5);
    EXPECT_EQ(data.data_User.CurrentIdTransformerSelected(), 3);
    // Hero 3 has no colour 5. The answer 0 is both the id of the starting colour and the fallback
    // when nothing is in use, so the id alone does not tell the two apart.
    EXPECT_EQ(data.data_User.CurrentIdColorSelected(), 0);
    data.UseTransformer(7);  // not owned: every record goes out of use
    // Hero 0 is still owned, but it is not in use either. An id of 0 therefore does not prove that
    // hero 0 is the one chosen.
    EXPECT_EQ(data.data_User.CurrentIdTransformerSelected(), 0);
    EXPECT_EQ(data.data_User.CurrentIdColorSelected(), 0);
}

TEST(DataManager, ADamagedStoredRecordIsKeptAsideLoggedOnceAndTheDefaultUsed) {
    struct Case {
        const char* name;
        const char* text;
    };
    // The texts fail at different depths: the first does not parse, the second parses but has an
    // array at the top, and the third has the right field holding a string where a list belongs.
    const Case cases[] = {
        {"not JSON", "{\"listTransformerUnlocked\": [{"},
        {"not an object", "[1, 2]"},
        {"a field of the wrong kind", R"({"listTransformerUnlocked": "all of them"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::LogCapture log;
        // Both the capture and the damaged text must be in place before MakeData, since the record
        // is read, and the warning logged, while the manager is being created.
        engine::Settings::SetString(DataManager::kDataUserKey, c.text);
        DataManager& data = MakeData();
        // The backup must equal the damaged text character for character, so that nothing the
        // player had is lost when the default is stored.
        EXPECT_EQ(engine::Settings::GetString(StoredRecord::BackupKey(DataManager::kDataUserKey), ""), c.text);
        EXPECT_EQ(data.data_User.CurrentIdTransformerSelected(), 0);
        ASSERT_EQ(data.GetListTransformerUnlocked_Data_User().size(), 1u);
        int warnings = 0;
        for (const engine::LogEntry& e : log.Entries())
            warnings += e.message.find("[transformer]data_user is damaged") != std::string::npos;
        EXPECT_EQ(warnings, 1);
        // The default is stored over it: the next run reads it without a word.
        log.Clear();
        engine::Destroy(&data.GetGameObject());
        world.Step();
        // The returned manager is not needed: creating it is enough to make it read the store
        // again.
        MakeData();
        EXPECT_FALSE(log.Contains("damaged"));
    }
}

}  // namespace
}  // namespace game::frontend
