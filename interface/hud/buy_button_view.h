#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game::interface {

// A buy button that its controller fills: the item's icon, the price in its currency's colour
// and icon, and the stack badge.
class BuyButtonView : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetIcon(const std::string& sprite);
    void SetPrice(const std::string& text);
    void SetPriceColor(engine::Color color);
    void SetCurrencyIcon(const std::string& sprite);
    void SetCurrencyColor(engine::Color color);
    void SetStack(const std::string& text);
    void SetActiveStack(bool active);

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Image> m_CurrencyIcon;
    engine::Ref<engine::Text> m_StackLabel;
    engine::Ref<engine::Text> m_PriceLabel;
};

// An item's icon that its controller fills.
class GameItemView : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetIcon(const std::string& sprite);
    void SetIconColor(engine::Color color);

    engine::Ref<engine::Image> m_Icon;
};

}  // namespace game::interface
