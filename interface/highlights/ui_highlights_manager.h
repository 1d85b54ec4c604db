#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::items_shop {
class GameItem;
}

namespace game::interface {

// Guides the player through the shop to a quest's item. (So far the button highlights and the
// target; narrowing the categories and the moving highlight come with the shop screen.)
class UIHighlightsManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static UIHighlightsManager* Instance() { return engine::Instance<UIHighlightsManager>::Get(); }
    static UIHighlightsManager* InstanceOrNull() { return engine::Instance<UIHighlightsManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<UIHighlightsManager>::Exists(); }
    // InstanceExists under the name this manager has always offered.
    static bool InstanceExist() { return InstanceExists(); }

    void SetTargetItem(items_shop::GameItem* gameItem) { targetItem = gameItem; }
    items_shop::GameItem* TargetItem() const { return targetItem; }
    void ActivateShopButtonsHighlights(bool value) {
        for (auto& button : m_ShopButtons) {
            if (button) button->SetActive(value);
        }
    }
    void ActivateExitShopButtonsHighlights(bool value) {
        if (m_ExitShopButton) m_ExitShopButton->SetActive(value);
    }
    void ActivateBuyShopButtonsHighlights(bool value) {
        if (m_BuyShopButton) m_BuyShopButton->SetActive(value);
    }

    std::vector<engine::Ref<engine::GameObject>> m_ShopButtons;
    engine::Ref<engine::GameObject> m_ExitShopButton;
    engine::Ref<engine::GameObject> m_BuyShopButton;

protected:
    void Awake() override { engine::Instance<UIHighlightsManager>::Claim(*this); }

private:
    items_shop::GameItem* targetItem = nullptr;
};

}  // namespace game::interface
