#include "items_shop/exchange/exchange_currency.h"

#include <gtest/gtest.h>

namespace game::items_shop {
namespace {

// The exchange set to the missing money: the fewest slider steps whose money covers what is
// missing, whatever the step's size.
TEST(ExchangeCurrency, TheTargetIsTheFewestStepsThatCoverTheMissingMoney) {
    struct Case {
        const char* name;
        ExchangeConfig config;
        int32_t wanted;
        int32_t steps;
    };
    const Case cases[] = {
        {"an even amount", {1, 100}, 300, 3},     {"a part of a step", {1, 100}, 250, 3},
        {"less than one step", {1, 100}, 1, 1},   {"two gems a step", {2, 100}, 250, 3},
        {"five gems a step", {5, 100}, 1000, 10}, {"nothing missing", {1, 100}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExchangeCurrency exchange;
        exchange.m_Config = c.config;
        const int32_t steps = exchange.GetCurrencyForSpecificOutCurrencyNumber(c.wanted);
        EXPECT_EQ(steps, c.steps);
        // The slider at that step pays at least what is missing, one step less does not.
        exchange.SetCurrency(exchange.GetStepCurrency() * steps);
        EXPECT_GE(exchange.GetExchangeCurrency(), c.wanted);
        if (steps > 0) {
            exchange.SetCurrency(exchange.GetStepCurrency() * (steps - 1));
            EXPECT_LT(exchange.GetExchangeCurrency(), c.wanted);
        }
    }
}

// Nothing, or less than nothing, buys no step.
TEST(ExchangeCurrency, ANegativeAmountBuysNothing) {
    ExchangeCurrency exchange;
    exchange.m_Config = {2, 100};
    exchange.SetCurrency(7);
    ASSERT_EQ(exchange.GetCurrency(), 6);
    exchange.SetCurrency(-4);
    EXPECT_EQ(exchange.m_InnerCurrency, 0);
    EXPECT_EQ(exchange.GetExchangeCurrency(), 0);
    EXPECT_EQ(exchange.GetCurrency(), 0);
}

}  // namespace
}  // namespace game::items_shop
