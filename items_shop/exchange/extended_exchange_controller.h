#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "items_shop/exchange/exchange_view_controller.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game::items_shop {

// The shop's offer when money is short: shown with the slider at the smallest exchange that
// covers the missing money, and an exchange-and-buy button that exchanges first and completes
// the purchase second. Once the slider leaves that target the button is gone until the panel is
// shown again.
class ExtendedExchangeController : public ExchangeViewController {
public:
    using ExchangeViewController::ExchangeViewController;

    // Kept only when above 0.
    void SetTargetCost(int32_t cost) {
        if (cost > 0) m_targetCost = cost;
    }
    void SetOnExchangeEvent(std::function<void()> event) { onExchangeEvent = std::move(event); }
    // Raises the completion event (the shop's purchase).
    void DoOnExchangeEvent();
    // The exchange-and-buy button: the exchange, then the completion event.
    void ExchangeAndComplete();
    void OnSliderValueChanged(float value) override;
    bool HasExchangeEvent() const { return static_cast<bool>(onExchangeEvent); }

    engine::Ref<engine::GameObject> m_ExtendedButton;
    int32_t m_targetCost = 0;
    // Authored; nothing reads it.
    bool m_showExtendedButton = false;
    int32_t m_targetSliderValue = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSliderToTarget();
    void ShowExtendedButton(bool show);

    std::function<void()> onExchangeEvent;
};

// The rate's label: the gem icon, the input per step, "=", the money icon and the output.
class ExchangeRateView : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    ExchangeConfig m_Config;
    std::string m_GemIconId = "<gem>";
    std::string m_MoneyIconId = "<money>";
    std::string m_Delimer = " ";
    engine::Ref<engine::Text> m_Label;

protected:
    void OnEnable() override;
};

}  // namespace game::items_shop
