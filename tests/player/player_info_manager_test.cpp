#include "player/progress/player_info_manager.h"

#include <gtest/gtest.h>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::player {
namespace {

TEST(PlayerInfoManagerTest, LoadsClampedStoredCountersAndKeepsTheFirstInstance) {
    engine::World world;
    core::BaseProfile::StoreValue(int32_t{99}, "LvLPlayerInfo");
    core::BaseProfile::StoreValue(int32_t{1200}, "MoneyPlayerInfo");
    auto& wallet = engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
    EXPECT_EQ(wallet.GetInfoValue(PlayerInfoType::LvL), 50);
    EXPECT_EQ(wallet.GetInfoValue(PlayerInfoType::Money), 1200);
    EXPECT_EQ(wallet.GetInfoValue(PlayerInfoType::VipLvL), 5);
    auto& second = engine::GameObject::Create("Wallet2").AddComponent<PlayerInfoManager>();
    EXPECT_EQ(PlayerInfoManager::Instance(), &wallet);
    EXPECT_TRUE(second.GetGameObject().IsDestroying());
}

TEST(PlayerInfoManagerTest, ResetWithoutAWalletRestoresGemsFromTheReceivedTotal) {
    engine::World world;
    core::BaseProfile::StoreValue(int32_t{5}, "GemsPlayerInfo");
    core::BaseProfile::StoreValue(int32_t{70}, "TotalReceivedMoneyPlayerInfo");
    PlayerInfoManager::ClearPlayerInfo();
    EXPECT_EQ(core::BaseProfile::ResolveValue("GemsPlayerInfo", -1), 0);
    EXPECT_EQ(core::BaseProfile::ResolveValue("TotalReceivedMoneyPlayerInfo", -1), 70);
}

}  // namespace
}  // namespace game::player
