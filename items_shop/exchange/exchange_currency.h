#pragma once

#include <cstdint>

namespace game::items_shop {

// An exchange rate: currencyCount units in give rate units out, per step (both positive).
struct ExchangeConfig {
    int32_t currencyCount = 1;
    int32_t rate = 1;

    int32_t CurrencyMultiplier() const { return currencyCount; }
    int32_t ExchangeRate() const { return rate; }
};

// The exchange's arithmetic in whole steps.
class ExchangeCurrency {
public:
    // A negative amount gives no steps; else as many whole steps as the amount pays for.
    void SetCurrency(int32_t amount);
    // The input the steps spend.
    int32_t GetCurrency() const { return m_InnerCurrency * m_Config.currencyCount; }
    void ProcessExchange() { m_OutCurrency = m_InnerCurrency * m_Config.rate; }
    int32_t GetExchangeCurrency() const { return m_OutCurrency; }
    int32_t GetStepCurrency() const { return m_Config.currencyCount; }
    void Reset() {
        m_InnerCurrency = 0;
        m_OutCurrency = 0;
    }
    // The steps whose output covers the wanted output: ceil(wanted / rate), 0 for nothing wanted.
    // (Each step gives rate whatever it costs, so the steps do not depend on currencyCount.)
    int32_t GetCurrencyForSpecificOutCurrencyNumber(int32_t wanted) const;

    ExchangeConfig m_Config;
    int32_t m_InnerCurrency = 0;
    int32_t m_OutCurrency = 0;
};

}  // namespace game::items_shop
