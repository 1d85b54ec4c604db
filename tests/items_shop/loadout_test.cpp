/*
 * Checks how shop data is laid out in the saved profile: the loadout as a single JSON record, and
 * the bought items as separate key and value arrays. The tests write through the profile classes,
 * then look at the stored text or arrays directly.
 */
#include "items_shop/loadout/loadout.h"

#include <gtest/gtest.h>

#include "core/persistence/base_profile.h"
#include "engine/core/world.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/shop/shop_manager.h"

namespace game::items_shop {
namespace {

TEST(LoadoutTest, StoredAsOneTaggedRecord) {
    engine::World world;
    Loadout loadout;
    loadout.Weapons[Loadout::KeyFromWeaponSlot(0)] = 17;
    // A weapon of 0 is still written out as an entry, whereas slot 1, which is not set here, does
    // not appear in the record.
    loadout.Weapons[Loadout::KeyFromWeaponSlot(2)] = 0;
    PlayerStoreProfile::SaveLoadout(loadout);
    // The raw setting carries the prefix "v1_3_", while the profile calls below use the bare key.
    // The comparison is exact, so field order and spelling are part of the saved format.
    EXPECT_EQ(engine::Settings::GetString("v1_3_Loadout"),
              R"({"Weapons":{"WeaponSlot0":17,"WeaponSlot2":0},"Skin":{},"ActiveSuperpowers":[0,0,0],)"
              R"("PasiveSuperpowers":[0,0,0,0,0],"$type":"Game.Shop.Loadout"})");
    auto back = core::BaseProfile::ResolveValueWitoutDefault<Loadout>(PlayerStoreProfile::loadoutSavingKey);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Weapons, loadout.Weapons);
    PlayerStoreProfile::ClearLoadout();
    EXPECT_FALSE(core::BaseProfile::HasKey("Loadout"));
}

TEST(ShopManagerTest, ClearingBoughtItemsKeepsTheValueArrays) {
    engine::World world;
    core::BaseProfile::StoreArray(std::vector<int32_t>{3}, "BoughtItemsKeys");
    core::BaseProfile::StoreArray(std::vector<int32_t>{1}, "BoughtItemsValues");
    core::BaseProfile::StoreArray(std::vector<int32_t>{4}, "GemsBoughtItemsKeys");
    ShopManager::ClearBI(true);
    // Just the key array of the ordinary items goes; the gem items' keys and the value array stay
    // behind.
    EXPECT_FALSE(core::BaseProfile::ResolveArray<int32_t>("BoughtItemsKeys"));
    EXPECT_TRUE(core::BaseProfile::ResolveArray<int32_t>("GemsBoughtItemsKeys"));
    EXPECT_TRUE(core::BaseProfile::ResolveArray<int32_t>("BoughtItemsValues"));
}

}  // namespace
}  // namespace game::items_shop
