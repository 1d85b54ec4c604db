#include "items_shop/items/game_item_power_up.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scenes/prefabs.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "items_shop/power_ups/power_up_time_status_item.h"
#include "items_shop/power_ups/power_up_time_status_panel.h"
#include "items_shop/shop/shop_manager.h"
#include "items_shop/stuff/stuff_manager.h"

namespace game::items_shop {
namespace {

constexpr const char* kTile = "PowerUpStatusTile";

// A shop, the equipment manager's running list, and power-ups of 60 s a unit with a 600 s
// cooldown, owned as many times as asked and last bought just now.
struct PowerUpWorld {
    engine::World world;
    ShopManager& shop = engine::GameObject::Create("Shop").AddComponent<ShopManager>();
    StuffManager& stuff = engine::GameObject::Create("Stuff").AddComponent<StuffManager>();

    template <class T = GameItemPowerUp>
    T& PowerUp(int32_t id, int32_t owned) {
        auto& item = engine::GameObject::Create("PowerUp" + std::to_string(id)).AddComponent<T>();
        item.ID = id;
        ShopManager::BoughtItemsCoins()[id] = owned;
        item.OnBuy();
        return item;
    }
    static std::optional<int32_t> StoredDuration(int32_t id) {
        return core::BaseProfile::ResolveValueWitoutDefault<int32_t>(GameItemPowerUp::durationStorePrefix +
                                                                     std::to_string(id));
    }
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

// A purchase fills the whole duration at the new count: 60 s owned twice is 120 s.
TEST(GameItemPowerUp, APurchaseFillsTheDurationForEveryUnitOwned) {
    PowerUpWorld w;
    GameItemPowerUp& powerUp = w.PowerUp(8701, 1);
    powerUp.RemainingDuration = 20;
    ShopManager::BoughtItemsCoins()[8701] = 2;
    powerUp.OnBuy();
    EXPECT_EQ(powerUp.RemainingDuration, 120);
    EXPECT_EQ(PowerUpWorld::StoredDuration(8701), 120);
    EXPECT_TRUE(powerUp.CanBeEquiped()) << "no cooldown runs after a purchase";
}

// Running, it loses 3 s every 3 s of play and stores what is left at each step.
TEST(GameItemPowerUp, ItRunsDownInThreeSecondStepsThatAreStored) {
    struct Case {
        const char* name;
        float played;
        int32_t stored;
    };
    const Case cases[] = {
        {"not yet 3 s", 2.9f, 120},
        {"past 3 s", 3.1f, 117},
        {"past 6 s", 6.1f, 114},
        {"7 s", 7, 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerUpWorld w;
        GameItemPowerUp& powerUp = w.PowerUp(8701, 2);
        powerUp.Activate();
        w.Seconds(c.played);
        EXPECT_EQ(powerUp.RemainingDuration, c.stored);
        EXPECT_EQ(PowerUpWorld::StoredDuration(8701), c.stored);
    }
}

// While the shop is open an active power-up keeps its time.
TEST(GameItemPowerUp, TheOpenShopStopsTheClock) {
    PowerUpWorld w;
    GameItemPowerUp& powerUp = w.PowerUp(8701, 1);
    powerUp.Activate();
    w.shop.Enable();
    w.Seconds(10);
    EXPECT_EQ(powerUp.RemainingDuration, 60);
    w.shop.Disable();
    w.Seconds(3.1f);
    EXPECT_EQ(powerUp.RemainingDuration, 57);
}

// Switched off, what is left serves the next activation at once; what ran out waits for the
// cooldown from that moment. After the cooldown, the next selection in the shop refills it.
TEST(GameItemPowerUp, TheCooldownRunsFromTheSwitchOffAndTheSelectionRefills) {
    struct Case {
        const char* name;
        bool runOut;  // else switched off with 30 s left
        double later;
        bool canEquip;
        int32_t afterSelection;
    };
    const Case cases[] = {
        {"30 s left, at once", false, 0, true, 30},
        {"30 s left, within the cooldown", false, 590, true, 30},
        {"30 s left, after the cooldown", false, 610, true, 60},
        {"run out, at once", true, 0, false, 0},
        {"run out, within the cooldown", true, 590, false, 0},
        {"run out, after the cooldown", true, 610, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PowerUpWorld w;
        GameItemPowerUp& powerUp = w.PowerUp(8701, 1);
        powerUp.RemainingDuration = c.runOut ? 3 : 30;
        powerUp.Activate();
        if (c.runOut) {
            w.Seconds(3.1f);
            ASSERT_FALSE(powerUp.IsActive()) << "it switches itself off at 0";
        } else {
            powerUp.Deactivate();
        }
        EXPECT_TRUE(StuffManager::ActivePowerUps().empty());
        w.world.clock.Advance(c.later);
        EXPECT_EQ(powerUp.CanBeEquiped(), c.canEquip);
        powerUp.UpdateItem();
        EXPECT_EQ(powerUp.RemainingDuration, c.afterSelection);
    }
}

// Kept as the equipment manager has it: the equip step toggles a power-up even when it is asked
// only to make sure it is on.
TEST(GameItemPowerUp, TheEquipStepAlwaysToggles) {
    PowerUpWorld w;
    GameItemPowerUp& powerUp = w.PowerUp(8701, 1);
    w.stuff.EquipItem(&powerUp, true);
    EXPECT_TRUE(powerUp.IsActive());
    EXPECT_TRUE(StuffManager::AlredyEquiped(&powerUp));
    w.stuff.EquipItem(&powerUp, true);
    EXPECT_FALSE(powerUp.IsActive());
    EXPECT_TRUE(StuffManager::ActivePowerUps().empty());
}

// One body swap at a time: a second player changer ends the first, which stores its time.
TEST(GameItemPlayerChanger, ASecondBodySwapEndsTheFirst) {
    PowerUpWorld w;
    auto& first = w.PowerUp<GameItemPlayerChanger>(8801, 1);
    auto& second = w.PowerUp<GameItemPlayerChanger>(8802, 1);
    GameItemPowerUp& plain = w.PowerUp(8701, 1);
    plain.Activate();
    first.Activate();
    w.Seconds(3.1f);
    second.Activate();
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(PowerUpWorld::StoredDuration(8801), 57);
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(plain.IsActive()) << "a power-up that swaps no body runs on";
    const std::vector<engine::Ref<GameItemPowerUp>>& running = StuffManager::ActivePowerUps();
    ASSERT_EQ(running.size(), 2U);
    EXPECT_EQ(running[0].Get(), &plain);
    EXPECT_EQ(running[1].Get(), &second);
}

// The HUD's strip as the city has it: pooled tiles of an icon, a ring and a countdown.
struct StripWorld : PowerUpWorld {
    engine::AspectRatioFitter* fitter = nullptr;
    PowerUpTimeStatusPanel* panel = nullptr;
    engine::GameObject* strip = nullptr;

    explicit StripWorld(int maxShowed = 0) {
        world.prefabs.Register(kTile, []() -> engine::GameObject& {
            engine::GameObject& tile = engine::GameObject::Create(kTile);
            tile.AddComponent<engine::RectTransform>();
            engine::Image& filler = engine::UiFactory::CreateImage("Filler", tile, {0, 0}, {90, 90});
            engine::Text& timer = engine::UiFactory::CreateText("Timer", tile, "", {0, -55}, {90, 30});
            tile.AddComponentWith<PowerUpTimeStatusItem>([&](PowerUpTimeStatusItem& item) {
                item.Filler.Reset(&filler);
                item.TimerText.Reset(&timer);
            });
            return tile;
        });
        engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        engine::GameObject& hud = engine::GameObject::Create("Game");
        hud.AddComponent<engine::RectTransform>();
        strip = &engine::UiFactory::CreateImage("PowerUpStrip", hud, {0, 0}, {300, 100}).GetGameObject();
        fitter = &strip->AddComponent<engine::AspectRatioFitter>();
        auto& grid = strip->AddComponent<engine::GridLayoutGroup>();
        panel = &strip->AddComponentWith<PowerUpTimeStatusPanel>([&](PowerUpTimeStatusPanel& p) {
            p.ContentContainer.Reset(strip);
            p.StatusItemPrefab = engine::Prefab{kTile};
            p.RatioFitter.Reset(fitter);
            p.GridLayoutGroup.Reset(&grid);
            p.MaxShowedItemsCount = maxShowed;
        });
    }
    std::vector<PowerUpTimeStatusItem*> Tiles() const {
        std::vector<PowerUpTimeStatusItem*> tiles;
        const engine::Transform& t = strip->GetTransform();
        for (int i = 0; i < t.ChildCount(); ++i) {
            engine::Transform* child = t.GetChild(i);
            auto* tile = child->GetGameObject().GetComponent<PowerUpTimeStatusItem>();
            if (tile != nullptr && child->GetGameObject().ActiveSelf()) tiles.push_back(tile);
        }
        return tiles;
    }
};

// Two power-ups switched on get their tiles within the strip's 2 s check, and the strip widens
// to them; one that runs out gives its tile back to the pool at the next check.
TEST(PowerUpTimeStatusPanel, TheStripFollowsTheRunningPowerUps) {
    StripWorld w;
    EXPECT_FALSE(w.strip->GetComponent<engine::Image>()->Enabled()) << "no tile, no strip";
    GameItemPowerUp& shortOne = w.PowerUp(8701, 1);
    shortOne.RemainingDuration = 3;
    GameItemPowerUp& longOne = w.PowerUp(8702, 1);
    shortOne.Activate();
    longOne.Activate();
    w.Seconds(2.1f);
    ASSERT_EQ(w.Tiles().size(), 2U);
    EXPECT_EQ(w.panel->TileCount(), 2U);
    EXPECT_FLOAT_EQ(w.fitter->aspectRatio, 2.5f);
    EXPECT_TRUE(w.strip->GetComponent<engine::Image>()->Enabled());
    PowerUpTimeStatusItem* gone = w.Tiles()[0];
    EXPECT_EQ(gone->CurrentPowerUp.Get(), &shortOne);
    w.Seconds(2);
    ASSERT_FALSE(shortOne.IsActive());
    ASSERT_EQ(w.Tiles().size(), 1U);
    EXPECT_EQ(w.Tiles()[0]->CurrentPowerUp.Get(), &longOne);
    EXPECT_FALSE(core::PoolManager::Instance()->IsTaken(&gone->GetGameObject()));
    EXPECT_FLOAT_EQ(w.fitter->aspectRatio, 1.5f);
}

// With room for one tile, only the first switched on gets it.
TEST(PowerUpTimeStatusPanel, ALimitedStripShowsTheFirstSwitchedOn) {
    StripWorld w(1);
    GameItemPowerUp& first = w.PowerUp(8702, 1);
    GameItemPowerUp& second = w.PowerUp(8701, 1);
    first.Activate();
    second.Activate();
    w.Seconds(2.1f);
    ASSERT_EQ(w.Tiles().size(), 1U);
    EXPECT_EQ(w.Tiles()[0]->CurrentPowerUp.Get(), &first);
}

// The countdown: whole minutes with "m" from a minute up, two-digit seconds under it; the ring
// fills as the time goes.
TEST(PowerUpTimeStatusItem, TheCountdownShowsMinutesOrTwoDigitSeconds) {
    struct Case {
        const char* name;
        int32_t left;
        const char* text;
    };
    const Case cases[] = {
        {"125 s", 126, "2m"},
        {"just under a minute", 60, "59"},
        {"5 s", 6, "05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StripWorld w;
        GameItemPowerUp& powerUp = w.PowerUp(8701, 3);
        powerUp.RemainingDuration = c.left;
        engine::GameObject* tileObject = engine::Instantiate(engine::Prefab{kTile});
        ASSERT_NE(tileObject, nullptr);
        auto* tile = tileObject->GetComponent<PowerUpTimeStatusItem>();
        tile->Init(powerUp);
        w.world.Step();
        EXPECT_EQ(tile->TimerText->GetText(), c.text);
        EXPECT_FLOAT_EQ(tile->Filler->FillAmount(), std::clamp(1 - tile->RemainingTime() / 60.0f, 0.0f, 1.0f));
    }
}

}  // namespace
}  // namespace game::items_shop
