/*
 * Grants quest rewards and shop offers in a small game world and checks what reaches the wallet,
 * the shop, the ammunition containers, the faction standings and the message queue. RewardWorld
 * builds the managers and a catalogue of three items; OfferWorld extends it with the quest hub,
 * listens to two of its events and sets the gun as the offer's weapon. Results are read partly
 * through the fixture's pointers and partly through static calls such as
 * PlayerInfoManager::Money(), so the tests that set money, gems or a VIP level do so after their
 * world exists.
 */
#include "missions/quests/rewards.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "city/factions/factions_manager.h"
#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/joint_ammo_container.h"
#include "combat/weapons/weapon.h"
#include "content/content.h"
#include "content/prefabs/weapon_prefabs.h"
#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "interface/log/in_game_log_manager.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/start_spontaious_quest.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/level_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::missions {
namespace {

using player::PlayerInfoManager;

engine::WorldOptions ContentOptions() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

// The wallet, the levels, the message log, and a catalogue of a gun (8), its bullets (77) and a
// cap (40); nothing owned yet.
struct RewardWorld {
    // Declared first, so it is constructed before the constructor body creates the first object,
    // and destroyed after the other members, including those a derived fixture adds.
    engine::World world{ContentOptions()};
    PlayerInfoManager* wallet = nullptr;
    interface::InGameLogManager* log = nullptr;
    items_shop::ShopManager* shop = nullptr;
    combat::AmmoManager* ammo = nullptr;
    items_shop::GameItemWeapon* gun = nullptr;
    items_shop::GameItemAmmo* bullets = nullptr;

    RewardWorld() {
        content::Register(world);
        wallet = &engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        engine::GameObject::Create("Levels").AddComponent<player::LevelManager>();
        log = &engine::GameObject::Create("Log").AddComponent<interface::InGameLogManager>();
        engine::GameObject& catalogue = engine::GameObject::Create("Items");
        // Each item becomes a child of the catalogue object, which receives its ItemsManager
        // further down, when the three items are in place.
        auto item = [&](const char* name) -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(name);
            g.GetTransform().SetParent(&catalogue.GetTransform(), false);
            return g;
        };
        gun = &item("Glock").AddComponentWith<items_shop::GameItemWeapon>([](items_shop::GameItemWeapon& i) {
            i.ID = 8;
            i.ShopVariables.Name = "Glock";
            i.Weapon = engine::Prefab{content::kGlockPrefab};
        });
        // The gun has to exist by now: this setup reads the ammunition type from its weapon
        // template, so the bullets fit the gun without a type being named here.
        bullets = &item("Bullets").AddComponentWith<items_shop::GameItemAmmo>([&](items_shop::GameItemAmmo& a) {
            a.ID = 77;
            a.AmmoType = gun->WeaponTemplate()->AmmoType;
            // One stack is 30 rounds, the amount by which the owned-weapon test expects the
            // container to grow.
            a.ShopVariables.PerStackAmount = 30;
            a.ShopVariables.MaxAmount = 0;
        });
        item("Cap").AddComponentWith<items_shop::GameItem>([](items_shop::GameItem& i) {
            i.ID = 40;
            i.Type = items_shop::ItemsTypes::Clothes;
            i.ShopVariables.Name = "Cap";
        });
        catalogue.AddComponent<items_shop::ItemsManager>().Init();
        ammo = &engine::GameObject::Create("AmmoManager").AddComponent<combat::AmmoManager>();
        shop = &engine::GameObject::Create("Shop").AddComponent<items_shop::ShopManager>();
        world.Step();
    }

    const std::vector<std::string>& Messages() const { return log->Queued(); }
};

// The values stand for experience, money, the gems flag, the item id and the relation list. Id 999
// is not in the catalogue (8, 77, 40), so a row with it counts as a reward only through another
// field. An absent relation list and an empty one both count as nothing.
TEST(UniversalRewardTest, WhatCountsAsAReward) {
    struct Case {
        const char* what;
        UniversalReward reward;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {0, 0, false, 999, std::nullopt}, false},
        {"no relation entries", {0, 0, false, 999, std::vector<FactionRelationReward>{}}, false},
        {"money", {0, 1, false, 999, std::nullopt}, true},
        {"experience", {1, 0, false, 999, std::nullopt}, true},
        {"an item that exists", {0, 0, false, 40, std::nullopt}, true},
        {"a relation change", {0, 0, false, 999, std::vector<FactionRelationReward>{{city::Faction::Gang, 1}}}, true},
    };
    // The cases hold plain values and can be built without a world; telling item 40 from 999 takes
    // the catalogue.
    RewardWorld w;
    for (const Case& c : cases) EXPECT_EQ(c.reward.IsHaveReward(), c.expected) << c.what;
}

TEST(UniversalRewardTest, AnEmptyRewardGrantsNothingAndSaysNothing) {
    RewardWorld w;
    // A balance other than 0 shows that the money was left alone and not reset.
    PlayerInfoManager::SetMoney(70);
    UniversalReward{0, 0, false, 999, std::nullopt}.GiveReward();
    EXPECT_TRUE(w.Messages().empty());
    EXPECT_EQ(PlayerInfoManager::Money(), 70);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
}

// At VIP level 1 a reward of 100 is announced with a bonus of 10, yet the balance goes from 5 to
// 105, not to 115. Text and sum are computed apart, so a change that aligns one with the other
// fails here.
TEST(UniversalRewardTest, GemsShowTheVipBonusButAddExactlyTheReward) {
    RewardWorld w;
    PlayerInfoManager::SetVipLevel(1);
    PlayerInfoManager::SetGems(5);
    UniversalReward reward;
    reward.MoneyReward = 100;
    reward.RewardInGems = true;
    reward.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Gems(), 105);
    EXPECT_EQ(w.Messages(), std::vector<std::string>{"+100 + 10 Gems"});
}

TEST(UniversalRewardTest, AsATransformerMoneyIsAnnouncedAsExperience) {
    RewardWorld w;
    auto& players = engine::GameObject::Create("Players").AddComponent<player::PlayerManager>();
    auto& body = engine::GameObject::Create("Hero").AddComponent<player::Player>();
    body.IsTransformer = true;
    // The reward is not told about the body; it can only learn that the hero is a transformer
    // through the player manager.
    players.Player.Reset(&body);
    // At level 0 the text carries no bonus part, so it is +500 EXP alone, while the wallet still
    // gains 500 of money.
    PlayerInfoManager::SetVipLevel(0);
    UniversalReward reward;
    reward.MoneyReward = 500;
    reward.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    EXPECT_EQ(w.Messages(), std::vector<std::string>{"+500 EXP"});

    UniversalReward experience;
    experience.ExperienceReward = 100;
    experience.GiveReward();
    // The queue keeps the message of the first reward, so the expected list holds both, in order.
    EXPECT_EQ(w.Messages(), (std::vector<std::string>{"+500 EXP", "+100 EXP"}));
}

// The same reward runs twice. Without the gun, the gun is granted and the ammunition stays as it
// was. With the gun already owned, its stored value stays 1 and the container grows by one stack
// of 30. The message is the gun's name both times, so it does not tell which of the two happened.
TEST(UniversalRewardTest, AnOwnedWeaponGivesOneAmmunitionStackInstead) {
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        RewardWorld w;
        w.ammo->CreateContainer(w.bullets);
        // Taken after the container is created and before the reward, so the check measures the
        // growth and does not depend on how many rounds a new container holds.
        const int32_t before = w.ammo->GetContainer(w.bullets->AmmoType)->AmmoCount();
        if (owned) w.shop->SetBIValue(8, 1);
        UniversalReward reward;
        reward.ItemRewardID = 8;
        reward.GiveReward();
        EXPECT_EQ(w.Messages(), std::vector<std::string>{"Glock"});
        EXPECT_TRUE(w.shop->BoughtAlredy(8));
        EXPECT_EQ(w.shop->GetBIValue(8, false), 1);
        EXPECT_EQ(w.ammo->GetContainer(w.bullets->AmmoType)->AmmoCount(), before + (owned ? 30 : 0));
        // The gun comes through the shop's one grant, which the run's summary counts.
        const items_shop::ShopManager::Table& grants = items_shop::ShopManager::Grants();
        // count() is asked first, since a weapon that was not granted may have no entry for at()
        // to return.
        EXPECT_EQ(grants.count(8) != 0 ? grants.at(8) : 0, owned ? 0 : 1);
    }
}

TEST(UniversalRewardTest, RelationChangesApplyInOrderAndAreStoredAtOnce) {
    RewardWorld w;
    auto& factions = engine::GameObject::Create("Factions").AddComponent<city::FactionsManager>();
    factions.m_RelationManager = std::make_shared<city::RelationManager>(
        std::vector<city::PlayerRelations>{{city::Faction::Police, 0}, {city::Faction::Gang, 0}},
        std::vector<city::NpcRelations>{});
    UniversalReward reward;
    // Two entries for one faction add up instead of the last one winning: the gang goes 0 - 4 + 1
    // = -3, the police 0 + 2.5 = 2.5.
    reward.RelationRewards = std::vector<FactionRelationReward>{
        {city::Faction::Gang, -4}, {city::Faction::Police, 2.5f}, {city::Faction::Gang, 1}};
    reward.GiveReward();
    EXPECT_EQ(factions.GetPlayerRelationsValue(city::Faction::Gang), -3);
    EXPECT_EQ(factions.GetPlayerRelationsValue(city::Faction::Police), 2.5f);
    // Stored as the factions manager stores standings (the police's is not kept).
    EXPECT_EQ(core::BaseProfile::ResolveArray<float>(city::FactionsManager::PlayerRelationsValuesArrayName),
              std::vector<float>{-3});
    EXPECT_TRUE(w.Messages().empty());
}

// The offer's weapon is the gun; the quest hub records what it hears.
struct OfferWorld : RewardWorld {
    GameEventManager* quests = nullptr;
    std::vector<std::string> heard;
    // Kept as members so that they last as long as the fixture. Being declared after the list,
    // they are destroyed before the list their handlers write to.
    engine::Subscription shopHeard, itemHeard;

    OfferWorld() {
        quests = &engine::GameObject::Create("Quests").AddComponent<GameEventManager>();
        auto& spontaneous = engine::GameObject::Create("Spontaneous").AddComponent<StartSpontaiousQuest>();
        spontaneous.rewardItemWeapon.Reset(gun);
        // Both handlers capture this, so the fixture must stay at its address; the tests use it as
        // a local and do not copy or move it.
        shopHeard = quests->Event.GetShop.Join([this] { heard.push_back("shop"); });
        itemHeard = quests->Event.BuyItem.Join(
            [this](items_shop::GameItem* item) { heard.push_back("item " + std::to_string(item->ID)); });
    }
};

// With 300 the price is met exactly and the balance ends at 0; with 299 nothing is bought, nothing
// is heard and the money stays. On a sale the shop event comes before the item event.
TEST(BuyItemRewardTest, TheOfferSellsAtExactlyItsPriceAndNotBelow) {
    for (const int32_t money : {300, 299}) {
        SCOPED_TRACE(money);
        OfferWorld w;
        PlayerInfoManager::SetMoney(money);
        BuyItemReward offer{false, false, 300};
        // The id 8 comes from the weapon that OfferWorld gave to StartSpontaiousQuest, not from
        // the offer's own values.
        EXPECT_EQ(offer.takeRewardId(), 8);
        EXPECT_TRUE(offer.IsHaveBuyReward());
        offer.BuyItem();
        const bool bought = money >= 300;
        EXPECT_EQ(PlayerInfoManager::Money(), bought ? 0 : money);
        EXPECT_EQ(w.shop->BoughtAlredy(8), bought);
        EXPECT_EQ(w.heard, (bought ? std::vector<std::string>{"shop", "item 8"} : std::vector<std::string>{}));
    }
}

TEST(BuyItemRewardTest, AnOfferWithoutItsItemTakesNoMoney) {
    OfferWorld w;
    PlayerInfoManager::SetMoney(500);
    // The second flag asks for a car, for which OfferWorld sets no item. With 500 against a price
    // of 300, a lack of money cannot be what stops the purchase.
    BuyItemReward car{false, true, 300};
    EXPECT_FALSE(car.IsHaveBuyReward());
    car.BuyItem();
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    EXPECT_TRUE(w.heard.empty());
}

}  // namespace
}  // namespace game::missions
