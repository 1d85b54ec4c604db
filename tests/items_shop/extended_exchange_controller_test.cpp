#include "items_shop/exchange/extended_exchange_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "player/progress/player_info_manager.h"

namespace game::items_shop {
namespace {

using player::PlayerInfoManager;

// The shop's money offer as the city has it: one gem buys 100 money, the slider wired to the
// controller, the exchange-and-buy button, and a purchase counted when the offer completes.
struct ExchangeWorld {
    engine::World world;
    engine::GameObject& panel = engine::GameObject::Create("BuyMoneyPanel");
    engine::Slider* slider = nullptr;
    engine::GameObject* extended = nullptr;
    engine::Text* bonus = nullptr;
    ExtendedExchangeController* controller = nullptr;
    int purchases = 0;

    explicit ExchangeWorld(int gems, int vipLevel = 0) {
        engine::GameObject::Create("Wallet").AddComponent<PlayerInfoManager>();
        PlayerInfoManager::SetGems(gems);
        PlayerInfoManager::SetMoney(0);
        PlayerInfoManager::SetVipLevel(vipLevel);
        panel.AddComponent<engine::RectTransform>();
        panel.SetActive(false);
        slider = &engine::UiFactory::CreateImage("Slider", panel, {0, 0}, {600, 40})
                      .GetGameObject()
                      .AddComponent<engine::Slider>();
        slider->SetWholeNumbers(true);
        extended = &engine::UiFactory::CreateRect("ExchangeAndBuy", panel, {0, -100}, {240, 70}).GetGameObject();
        bonus = &engine::UiFactory::CreateText("Bonus", panel, "", {0, 100}, {200, 40});
        controller = &panel.AddComponentWith<ExtendedExchangeController>([&](ExtendedExchangeController& c) {
            c.m_Processor.m_Config = {1, 100};
            c.m_ExchangeSlider.Reset(slider);
            c.m_ExtendedButton.Reset(extended);
            c.m_RemainigBonusOutCurrencyLabel.Reset(bonus);
        });
        slider->onValueChanged.AddListener([this](float value) { controller->OnSliderValueChanged(value); });
    }

    // The shop's offer for a price the player is short of.
    void Offer(int32_t missing) {
        controller->SetTargetCost(missing);
        controller->SetOnExchangeEvent([this] { ++purchases; });
        panel.SetActive(true);
    }
};

// The offer opens at the fewest steps that cover the missing money, and completes only when the
// player can afford them.
TEST(ExtendedExchangeController, TheOfferOpensAtTheStepsThatCoverTheMissingMoney) {
    struct Case {
        const char* name;
        int gems;
        int32_t missing;
        float slider;
        bool button;
        int gemsAfter;
        int moneyAfter;
        int purchases;
    };
    const Case cases[] = {
        // 250 money at 100 a gem takes 3 gems, not 2 (which give only 200).
        {"enough gems", 10, 250, 3, true, 7, 300, 1},
        // Every gem spent: the slider shortened by paying in must not cut the pay-out.
        {"all the gems", 3, 300, 3, true, 0, 300, 1},
        {"two gems for 250", 2, 250, 0, false, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeWorld w(c.gems);
        w.Offer(c.missing);
        EXPECT_EQ(w.slider->Value(), c.slider);
        EXPECT_EQ(w.extended->ActiveSelf(), c.button);
        w.controller->ExchangeAndComplete();
        EXPECT_EQ(PlayerInfoManager::Gems(), c.gemsAfter);
        EXPECT_EQ(PlayerInfoManager::Money(), c.moneyAfter);
        EXPECT_EQ(w.purchases, c.purchases);
    }
}

// Kept as the panel has it: once the slider leaves the target by more than a step, the
// exchange-and-buy button is gone until the panel is shown again.
TEST(ExtendedExchangeController, TheButtonIsGoneOnceTheSliderLeavesTheTarget) {
    ExchangeWorld w(10);
    w.Offer(250);
    w.slider->SetValue(4);
    EXPECT_TRUE(w.extended->ActiveSelf()) << "one step off the target keeps it";
    w.slider->SetValue(5);
    EXPECT_FALSE(w.extended->ActiveSelf());
    w.slider->SetValue(3);
    EXPECT_FALSE(w.extended->ActiveSelf()) << "back at the target it stays gone";
    w.panel.SetActive(false);
    EXPECT_FALSE(w.controller->HasExchangeEvent()) << "hiding drops the purchase";
    w.Offer(250);
    EXPECT_TRUE(w.extended->ActiveSelf());
    EXPECT_EQ(w.slider->Value(), 3);
}

// The VIP bonus: 10 % of what is received per VIP level, shown and paid.
TEST(ExtendedExchangeController, TheVipBonusIsShownAndPaid) {
    ExchangeWorld w(10, 2);
    w.Offer(300);
    ASSERT_EQ(w.slider->Value(), 3);
    EXPECT_EQ(w.bonus->GetText(), "+60");
    EXPECT_TRUE(w.bonus->GetGameObject().ActiveSelf());
    w.controller->ExchangeAndComplete();
    EXPECT_EQ(PlayerInfoManager::Money(), 360);
    EXPECT_EQ(PlayerInfoManager::Gems(), 7);
}

}  // namespace
}  // namespace game::items_shop
