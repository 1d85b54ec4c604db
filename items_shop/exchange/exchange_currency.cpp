/*
 * Converts amounts into whole steps and back; m_InnerCurrency counts steps, not units. At 10 in
 * and 500 out per step, 25 makes 2 steps and 1000 out.
 */
#include "items_shop/exchange/exchange_currency.h"

namespace game::items_shop {

void ExchangeCurrency::SetCurrency(int32_t amount) {
    if (amount < 0 || m_Config.currencyCount <= 0) {
        Reset();
        return;
    }
    m_InnerCurrency = amount / m_Config.currencyCount;
    m_OutCurrency = m_InnerCurrency * m_Config.rate;
}

int32_t ExchangeCurrency::GetCurrencyForSpecificOutCurrencyNumber(int32_t wanted) const {
    if (wanted <= 0 || m_Config.rate <= 0) return 0;
    // Adding rate - 1 rounds up: 1001 wanted at 500 gives 3 steps. The sum is 64-bit so that it
    // cannot overflow.
    return static_cast<int32_t>((static_cast<int64_t>(wanted) + m_Config.rate - 1) / m_Config.rate);
}

}  // namespace game::items_shop
