#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "items_shop/exchange/exchange_currency.h"
#include "vocabulary/player/player_info_type.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game::items_shop {

// The exchange panel: one wallet currency into another at a fixed rate, in whole steps chosen on
// a slider (in the shop: gems into money). The VIP level adds its bonus to what is received.
// While shown it follows both balances and the VIP level.
class ExchangeViewController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // ---- Operations (wired to the panel's controls) ----
    virtual void OnSliderValueChanged(float value);
    void Increase();
    void Decrease();
    bool CanIncrease() const { return m_CurrentInCurrency >= m_InCurrency + m_StepCurrency; }
    bool CanDecrease() const { return m_InCurrency - m_StepCurrency >= 0; }
    // Takes the input and gives the output with the VIP bonus, then starts again from nothing.
    void Exchange();
    void Reset();

    // ---- Template data ----
    player::PlayerInfoType m_InCurrencyType = player::PlayerInfoType::Gems;
    player::PlayerInfoType m_OutCurrencyType = player::PlayerInfoType::Money;
    ExchangeCurrency m_Processor;
    engine::Ref<engine::Text> m_BalanceInCurrencyLabel;
    engine::Ref<engine::Text> m_BalanceOutCurrencyLabel;
    engine::Ref<engine::Text> m_InCurrencyLabel;
    engine::Ref<engine::Text> m_OutCurrencyLabel;
    engine::Ref<engine::GameObject> m_RemainigBalanceRect;
    std::string m_ProfitLabelFormat = "{gem}  {g} {down}  {money}  {m} {up}";
    engine::Ref<engine::Text> m_ProfitLabel;
    engine::Ref<engine::Text> m_RemainigBonusOutCurrencyLabel;
    engine::Ref<engine::Slider> m_ExchangeSlider;
    engine::Ref<engine::Button> m_ExchangeButton;
    engine::Ref<engine::Button> m_PlusButton;
    engine::Ref<engine::Button> m_MinusButton;
    engine::Ref<engine::GameObject> m_VipObject;
    engine::Ref<engine::GameObject> m_GetVipButton;

    // ---- State ----
    int32_t m_CurrentInCurrency = 0;
    int32_t m_CurrentOutCurrency = 0;
    int32_t m_InCurrency = 0;
    int32_t m_OutCurrency = 0;
    int32_t m_OutBonusCurrency = 0;
    int32_t m_RemainingInCurrency = 0;
    int32_t m_RemainingOutCurrency = 0;
    int32_t m_StepCurrency = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void CalculateCurrency();
    void UpdateViews();

private:
    engine::Subscription inChanged;
    engine::Subscription outChanged;
    engine::Subscription vipChanged;
};

}  // namespace game::items_shop
