/*
 * Keeps a chosen exchange, the two wallet balances and the panel's widgets in step. The slider
 * counts steps: its value goes through the processor to become the input amount, CalculateCurrency
 * derives the output, the bonus and the remaining balances, and UpdateViews writes them to the
 * widgets. Wallet changes enter the same path at CalculateCurrency, which therefore has to run
 * before each UpdateViews. UpdateViews also sets the slider itself, without notifying, so that
 * drawing does not start another change.
 */
#include "items_shop/exchange/exchange_view_controller.h"

#include <algorithm>
#include <string>

#include "core/utilities/strings_utility.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/progress/player_info_manager.h"

namespace game::items_shop {

namespace {
using player::PlayerInfoManager;
using player::PlayerInfoType;

int32_t Balance(PlayerInfoType type) {
    const PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    return wallet != nullptr ? wallet->GetInfoValue(type) : 0;
}

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The placeholder must not be empty, since an empty string is found at every
// position.
void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

void ExchangeViewController::OnEnable() {
    if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        inChanged = wallet->AddOnValueChangedEvent(m_InCurrencyType, [this](int value) {
            m_CurrentInCurrency = value;
            CalculateCurrency();
            UpdateViews();
        });
        outChanged = wallet->AddOnValueChangedEvent(m_OutCurrencyType, [this](int value) {
            m_CurrentOutCurrency = value;
            CalculateCurrency();
            UpdateViews();
        });
        vipChanged = wallet->AddOnValueChangedEvent(PlayerInfoType::VipLvL, [this](int) {
            CalculateCurrency();
            UpdateViews();
        });
    }
    // The subscriptions report later changes, so the starting balances are read here, before Reset
    // draws them.
    m_CurrentInCurrency = Balance(m_InCurrencyType);
    m_CurrentOutCurrency = Balance(m_OutCurrencyType);
    Reset();
}

// Replacing the handles with empty ones ends the following of the wallet while the panel is
// hidden; OnEnable subscribes afresh.
void ExchangeViewController::OnDisable() {
    inChanged = {};
    outChanged = {};
    vipChanged = {};
}

void ExchangeViewController::OnSliderValueChanged(float value) {
    // The cast drops fractions of a step: with 10 units per step, a slider at 3.7 gives 30 units.
    m_Processor.SetCurrency(m_StepCurrency * static_cast<int32_t>(value));
    // Moves within the same step change nothing and need no redraw.
    if (m_Processor.GetCurrency() == m_InCurrency) return;
    m_InCurrency = m_Processor.GetCurrency();
    CalculateCurrency();
    UpdateViews();
}

void ExchangeViewController::Increase() {
    if (engine::Slider* slider = m_ExchangeSlider.Get()) slider->SetValue(slider->Value() + m_StepCurrency);
}

void ExchangeViewController::Decrease() {
    if (engine::Slider* slider = m_ExchangeSlider.Get()) slider->SetValue(slider->Value() - m_StepCurrency);
}

void ExchangeViewController::Exchange() {
    // Both amounts are taken first: paying in redraws the panel, whose slider, shortened to the
    // new balance, would otherwise cut what is paid out (all the gems gave no money).
    const int32_t in = m_InCurrency;
    const int32_t out = m_OutCurrency;
    if (PlayerInfoManager* wallet = PlayerInfoManager::Instance()) {
        wallet->ChangeInfoValue(m_InCurrencyType, -in, false);
        wallet->ChangeInfoValue(m_OutCurrencyType, out, true);
    }
    Reset();
}

void ExchangeViewController::Reset() {
    m_Processor.Reset();
    m_InCurrency = 0;
    m_OutCurrency = 0;
    m_OutBonusCurrency = 0;
    // Set without notifying, because the recalculation and redraw follow directly below.
    if (engine::Slider* slider = m_ExchangeSlider.Get()) slider->SetValueWithoutNotify(0);
    CalculateCurrency();
    UpdateViews();
}

// With 20 in, 1000 out, a rate of 500 per unit and 3 units chosen, the output is 1500 and the
// remaining balances are 17 and 2500. The VIP bonus is kept apart and is not part of the remaining
// balance.
void ExchangeViewController::CalculateCurrency() {
    m_OutCurrency = m_Processor.GetExchangeCurrency();
    const PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    m_OutBonusCurrency = wallet != nullptr ? wallet->GetVipAmount(m_OutCurrencyType, m_OutCurrency) : 0;
    m_RemainingInCurrency = m_CurrentInCurrency - m_InCurrency;
    m_RemainingOutCurrency = m_CurrentOutCurrency + m_OutCurrency;
}

void ExchangeViewController::UpdateViews() {
    const bool something = m_OutCurrency > 0;
    if (engine::Button* button = m_ExchangeButton.Get()) button->SetInteractable(something);
    if (engine::GameObject* rect = m_RemainigBalanceRect.Get()) rect->SetActive(something);
    using core::StringsUtility;
    engine::SetText(m_BalanceInCurrencyLabel, StringsUtility::FormatNumber(m_CurrentInCurrency));
    engine::SetText(m_BalanceOutCurrencyLabel, StringsUtility::FormatNumber(m_CurrentOutCurrency));
    engine::SetText(m_InCurrencyLabel, StringsUtility::FormatNumber(m_InCurrency));
    engine::SetText(m_OutCurrencyLabel, StringsUtility::FormatNumber(m_OutCurrency));
    // Only {g} and {m} are filled in here. The closing brace is part of each placeholder, so the
    // longer tags {gem} and {money} stay as they are.
    if (m_ProfitLabel) {
        std::string profit = m_ProfitLabelFormat;
        Replace(profit, "{g}", std::to_string(m_RemainingInCurrency));
        Replace(profit, "{m}", std::to_string(m_RemainingOutCurrency));
        engine::SetText(m_ProfitLabel, profit);
    }
    std::string bonusText = "+";
    bonusText += std::to_string(m_OutBonusCurrency);
    engine::SetText(m_RemainigBonusOutCurrencyLabel, bonusText);
    // The VIP object and the bonus label appear from level 1 on; below that the button for getting
    // VIP takes their place.
    const bool vip = PlayerInfoManager::VipLevel() > 0;
    if (engine::GameObject* get = m_GetVipButton.Get()) get->SetActive(!vip);
    if (engine::GameObject* object = m_VipObject.Get()) object->SetActive(vip);
    if (engine::Text* bonus = m_RemainigBonusOutCurrencyLabel.Get()) bonus->GetGameObject().SetActive(vip);
    // Refreshed before the slider and the buttons, since CanIncrease and CanDecrease both depend
    // on it.
    m_StepCurrency = m_Processor.m_Config.currencyCount;
    if (engine::Slider* slider = m_ExchangeSlider.Get()) {
        // At least 1, as it divides the balance below. With a balance of 57 and a step of 10, the
        // slider ends at 5.
        const int32_t step = std::max(m_StepCurrency, 1);
        const auto maximum = static_cast<float>(m_CurrentInCurrency / step);
        slider->SetMinValue(0);
        slider->SetMaxValue(maximum);
        // The position is capped because the balance may have dropped below the chosen input since
        // the last drawing.
        slider->SetValueWithoutNotify(std::min(static_cast<float>(m_InCurrency / step), maximum));
        slider->SetInteractable(CanIncrease() || CanDecrease());
    }
    if (engine::Button* plus = m_PlusButton.Get()) plus->SetInteractable(CanIncrease());
    if (engine::Button* minus = m_MinusButton.Get()) minus->SetInteractable(CanDecrease());
}

}  // namespace game::items_shop
