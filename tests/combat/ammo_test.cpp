/*
 * Checks where ammunition counts come from and where they are kept. A container made at run time
 * takes its first count from the shop's stored value for the item, a pickup is written back there,
 * and a purchase reaches the container through an update. AmmoWorld supplies the manager, the shop
 * and the one item, whose id 77 is the key to the stored count. The last two tests leave that
 * path, for an energy reserve read from stamina and for the display of a consumable counter.
 */
#include <gtest/gtest.h>

#include "combat/weapons/ammo_manager.h"
#include "combat/weapons/energy_ammo_container.h"
#include "combat/weapons/joint_ammo_container.h"
#include "combat/weapons/joint_consume_item_container.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "items_shop/items/game_item.h"
#include "items_shop/shop/shop_manager.h"
#include "player/body/player.h"
#include "tests/player/hero_world.h"

namespace game::combat::testing {
namespace {

// A shop and an ammunition keeper with one 9 mm item of 30 a stack.
struct AmmoWorld {
    engine::World world;
    AmmoManager* ammo = nullptr;
    items_shop::ShopManager* shop = nullptr;
    items_shop::GameItemAmmo* item = nullptr;

    AmmoWorld() {
        ammo = &engine::GameObject::Create("AmmoManager").AddComponent<AmmoManager>();
        item = &engine::GameObject::Create("Ammo").AddComponentWith<items_shop::GameItemAmmo>(
            [](items_shop::GameItemAmmo& a) {
                a.ID = 77;
                a.AmmoType = AmmoTypes::mm9;
                a.ShopVariables.PerStackAmount = 30;
                a.ShopVariables.MaxAmount = 0;
            });
        shop = &engine::GameObject::Create("Shop").AddComponent<items_shop::ShopManager>();
        world.Step();
    }
};

TEST(Ammunition, AContainerMadeAtRunTimeHoldsTheStoredCountElseOneStack) {
    {
        // Nothing is stored for item 77 here, so one stack is the fallback. The braces end this
        // world before the loops build others.
        AmmoWorld fresh;
        fresh.ammo->CreateContainer(fresh.item);
        EXPECT_EQ(fresh.ammo->GetContainer(AmmoTypes::mm9)->AmmoCount(), 30);
    }
    // Stored counts live in the money table, also for an item priced in gems; a stored 0 stays 0.
    for (const bool gems : {false, true}) {
        // 95 is no multiple of 30, so a match must come from the stored count, and 0 would show up
        // as 30 if it were taken for a missing value.
        for (const int32_t count : {95, 0}) {
            AmmoWorld stored;
            stored.item->ShopVariables.gemPrice = gems;
            // Must precede CreateContainer, which takes the starting count from this value.
            stored.shop->SetBIValue(77, count);
            stored.ammo->CreateContainer(stored.item);
            EXPECT_EQ(stored.ammo->GetContainer(AmmoTypes::mm9)->AmmoCount(), count) << gems << " " << count;
        }
    }
}

TEST(Ammunition, APickupIsKeptAtOnceSoAPurchaseAfterItDropsNothing) {
    AmmoWorld w;
    w.shop->SetBIValue(77, 40);
    w.ammo->CreateContainer(w.item);
    w.ammo->AddAmmo(AmmoTypes::mm9);
    EXPECT_EQ(w.ammo->GetContainer(AmmoTypes::mm9)->AmmoCount(), 70);
    EXPECT_EQ(w.shop->GetBIValue(77, false), 70);
    // A purchase raises the stored count, and the reserve follows it.
    w.shop->SetBIValue(77, w.shop->GetBIValue(77, false) + 30);
    // The update copies the stored count, 70 + 30 = 100. Had the pickup stayed in the container
    // alone, the store would have gone from 40 to 70 and the 30 picked up would be lost here.
    w.ammo->UpdateAmmo(AmmoTypes::mm9);
    EXPECT_EQ(w.ammo->GetContainer(AmmoTypes::mm9)->AmmoCount(), 100);
    // Nothing for None or a type without a container.
    w.ammo->AddAmmo(AmmoTypes::None);
    w.ammo->AddAmmo(AmmoTypes::Rocket);
    EXPECT_EQ(w.ammo->GetContainer(AmmoTypes::Rocket), nullptr);
}

TEST(Ammunition, TwoGunsOfOneTypeShareOneReserve) {
    AmmoWorld w;
    w.ammo->CreateContainer(w.item);
    JointAmmoContainer* shared = w.ammo->GetContainer(AmmoTypes::mm9);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(w.ammo->GetContainer(AmmoTypes::mm9), shared);
    // Stands for the second gun: it adds a stack to the existing container, so the pointer fetched
    // earlier reads 30 + 30 = 60.
    w.ammo->AddContainer(w.item);
    EXPECT_EQ(shared->AmmoCount(), 60);
}

// A player's energy reserve made before the hero (as the city's is, in one load with him) reads
// his stamina once he is there: the whole part of it.
TEST(Ammunition, APlayersEnergyReserveMadeBeforeTheHeroReadsHisStamina) {
    EnergyAmmoContainer* battery = nullptr;
    // The callback makes the battery while the world is being set up, before the hero exists, so
    // the reserve cannot rely on finding him when it is created.
    player::testing::HeroWorld w({0, 0, 0}, 0, 1.0 / 60.0, [&] {
        battery = &engine::GameObject::Create("Battery").AddComponentWith<EnergyAmmoContainer>(
            [](EnergyAmmoContainer& c) { c.IsPlayer = true; });
    });
    ASSERT_NE(battery, nullptr);
    w.body->stats.stamina.Current = 57.9f;
    // The fraction is cut off, not rounded: 57.9 gives 57, where rounding would give 58.
    EXPECT_EQ(battery->GetAmmoCount(), 57);
}

TEST(Ammunition, AConsumableCounterShowsItsCountOrTheWatchAdIcon) {
    struct Case {
        int32_t count;
        const char* text;
        bool icon;
    };
    // Zero shows the icon without text, a positive count shows the number alone, and -1 shows
    // neither.
    for (const Case c : {Case{0, "", true}, Case{3, "3", false}, Case{-1, "", false}}) {
        AmmoWorld w;
        engine::GameObject& g = engine::GameObject::Create("Counter");
        auto& text = g.AddComponent<engine::Text>();
        engine::GameObject& ad = engine::GameObject::Create("WatchAd");
        auto& icon = ad.AddComponent<engine::Image>();
        auto& counter = g.AddComponentWith<JointConsumeItemContainer>([&](JointConsumeItemContainer& k) {
            k.txtValue.Reset(&text);
            k.watchAdIcons.Reset(&icon);
        });
        counter.SetTotalItems(c.count);
        EXPECT_EQ(text.GetText(), c.text) << c.count;
        // The icon is shown or hidden through its game object, which is separate from the
        // counter's so that the text is unaffected.
        EXPECT_EQ(ad.ActiveSelf(), c.icon) << c.count;
    }
}

}  // namespace
}  // namespace game::combat::testing
