/*
 * Polls the ads manager to show or hide the money button, and turns a tap into an offer. The
 * physics step drives the one-second timer.
 */
#include "interface/helpful_ads/free_money_manager.h"

#include "engine/core/game_object.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"

namespace game::interface {

void FreeMoneyManager::Awake() {
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, 1.0f);
}

void FreeMoneyManager::FixedUpdate() {
    // The pointer is not tested, so Awake must have created the timer before the first fixed step.
    slowUpdateProc->ProceedOnFixedUpdate();
}

float FreeMoneyManager::UpdateTime() const {
    const HelpfullAdsManager* manager = HelpfullAdsManager::InstanceOrNull();
    return manager != nullptr ? manager->HelpTimerLength : 0;
}

void FreeMoneyManager::SlowUpdate() {
    engine::GameObject* button = MoneyButton.Get();
    if (button == nullptr) return;
    const HelpfullAdsManager* manager = HelpfullAdsManager::InstanceOrNull();
    // With no ads manager the button is hidden.
    button->SetActive(manager != nullptr && manager->IsReady());
}

void FreeMoneyManager::ButtonClick() {
    if (HelpfullAdsManager* manager = HelpfullAdsManager::Instance())
        manager->OfferAssistance(ByGems ? HelpfullAdsType::FreeGems : HelpfullAdsType::FreeMoney, nullptr);
}

}  // namespace game::interface
