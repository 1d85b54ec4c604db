/*
 * Extends the exchange panel with a target amount and a follow-up action, and also builds the
 * label that shows the rate. The target and the action must be set before the panel is enabled,
 * because OnEnable positions the slider from them and OnDisable clears both.
 */
#include "items_shop/exchange/extended_exchange_controller.h"

#include <cmath>
#include <string>

#include "core/utilities/strings_utility.h"
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game::items_shop {

void ExtendedExchangeController::OnEnable() {
    // The base goes first: it resets the slider and sets its maximum from the balance, which the
    // target is then checked against. The button comes last, as the target check may drop the
    // event.
    ExchangeViewController::OnEnable();
    SetSliderToTarget();
    ShowExtendedButton(HasExchangeEvent());
}

void ExtendedExchangeController::OnDisable() {
    ExchangeViewController::OnDisable();
    onExchangeEvent = nullptr;
    m_targetCost = 0;
    ShowExtendedButton(false);
}

void ExtendedExchangeController::SetSliderToTarget() {
    const int32_t steps = m_Processor.GetCurrencyForSpecificOutCurrencyNumber(m_targetCost);
    engine::Slider* slider = m_ExchangeSlider.Get();
    // The maximum is the number of steps the balance pays for. If 1200 is missing at a rate of
    // 500, 3 steps are needed, and a maximum of 2 drops the offer.
    if (slider != nullptr && slider->MaxValue() >= static_cast<float>(steps)) {
        // Stored before the slider moves, so that a change handler compares with the new target.
        m_targetSliderValue = steps;
        slider->SetValue(static_cast<float>(steps));
        return;
    }
    // The player cannot afford the missing money: no purchase to complete.
    onExchangeEvent = nullptr;
    ShowExtendedButton(false);
}

void ExtendedExchangeController::OnSliderValueChanged(float value) {
    ExchangeViewController::OnSliderValueChanged(value);
    engine::GameObject* button = m_ExtendedButton.Get();
    const bool shown = button != nullptr && button->ActiveSelf();
    // One step either way is tolerated: with a target of 3, values 2 and 4 keep the button and 5
    // hides it.
    if (shown && std::fabs(value - static_cast<float>(m_targetSliderValue)) > 1) ShowExtendedButton(false);
}

void ExtendedExchangeController::ShowExtendedButton(bool show) {
    if (engine::GameObject* button = m_ExtendedButton.Get()) button->SetActive(show);
}

void ExtendedExchangeController::DoOnExchangeEvent() {
    if (onExchangeEvent) {
        // The event may close the panel, which drops it.
        const std::function<void()> event = onExchangeEvent;
        event();
    }
}

void ExtendedExchangeController::ExchangeAndComplete() {
    Exchange();
    DoOnExchangeEvent();
}

// Built only on enabling, so a later change to the rate shows the next time. The default values
// for 1 to 1 read "<gem> 1 = <money> 1".
void ExchangeRateView::OnEnable() {
    std::string label;
    label.reserve(20);
    label += m_GemIconId;
    label += m_Delimer;
    label += core::StringsUtility::FormatNumber(m_Config.currencyCount);
    label += m_Delimer;
    label += "=";
    label += m_Delimer;
    label += m_MoneyIconId;
    label += m_Delimer;
    label += core::StringsUtility::FormatNumber(m_Config.rate);
    engine::SetText(m_Label, label);
}

}  // namespace game::items_shop
