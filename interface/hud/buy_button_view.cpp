/*
 * Passes values from a controller straight to the linked images and labels. The views keep no copy
 * of what they were given and decide nothing, so price, colour and stack badge agree only if the
 * controller sets each of them. An image setter whose reference is empty does nothing.
 */
#include "interface/hud/buy_button_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::interface {

void BuyButtonView::SetIcon(const std::string& sprite) {
    if (engine::Image* icon = m_Icon.Get()) icon->SetSprite(sprite);
}

void BuyButtonView::SetPrice(const std::string& text) {
    engine::SetText(m_PriceLabel, text);
}

void BuyButtonView::SetPriceColor(engine::Color color) {
    if (engine::Text* label = m_PriceLabel.Get()) label->color = color;
}

void BuyButtonView::SetCurrencyIcon(const std::string& sprite) {
    if (engine::Image* icon = m_CurrencyIcon.Get()) icon->SetSprite(sprite);
}

void BuyButtonView::SetCurrencyColor(engine::Color color) {
    if (engine::Image* icon = m_CurrencyIcon.Get()) icon->color = color;
}

void BuyButtonView::SetStack(const std::string& text) {
    engine::SetText(m_StackLabel, text);
}

// Switches the label's whole game object, so anything placed under it goes with it; the text stays
// as SetStack left it.
void BuyButtonView::SetActiveStack(bool active) {
    if (engine::Text* label = m_StackLabel.Get()) label->GetGameObject().SetActive(active);
}

void GameItemView::SetIcon(const std::string& sprite) {
    if (engine::Image* icon = m_Icon.Get()) icon->SetSprite(sprite);
}

void GameItemView::SetIconColor(engine::Color color) {
    if (engine::Image* icon = m_Icon.Get()) icon->color = color;
}

}  // namespace game::interface
