/*
 * Runs the stamina offer through two states, open and quiet. Show opens the popup and pauses play;
 * buying and declining both end in Hide, which resumes play and starts the quiet time. Update
 * counts that time down, and Show is refused until it has run out.
 */
#include "items_shop/boosters/refill_stamina_manager.h"

#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/time/time.h"
#include "interface/hud/ui_game.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/player_info_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::items_shop {

RefillStaminaManager* RefillStaminaManager::Instance() {
    return engine::Instance<RefillStaminaManager>::Get();
}

RefillStaminaManager* RefillStaminaManager::InstanceOrNull() {
    return engine::Instance<RefillStaminaManager>::Get();
}

bool RefillStaminaManager::InstanceExists() {
    return engine::Instance<RefillStaminaManager>::Exists();
}

void RefillStaminaManager::Awake() {
    engine::Instance<RefillStaminaManager>::Claim(*this);
    isShowing = false;
    delayShow = 0;
}

void RefillStaminaManager::Update() {
    // The last step may leave this a little below zero, which Show treats as run out.
    if (delayShow > 0) delayShow -= engine::Time::DeltaTime();
}

bool RefillStaminaManager::CanBuy() const {
    return player::PlayerInfoManager::Money() >= buyPrice;
}

void RefillStaminaManager::Show() {
    if (isShowing || delayShow > 0) return;
    isShowing = true;
    if (engine::GameObject* popup = popupHolder.Get()) popup->SetActive(true);
    if (interface::UIGame* hud = interface::UIGame::Instance()) {
        hud->Pause();
    } else {
        core::GameplayUtils::PauseGame();
    }
    services::FIRhelper::logEvent("show_popup_refill_stamina");
}

// Does not ask whether the popup is open: any call resumes play and replaces the quiet time still
// left.
void RefillStaminaManager::Hide(float delayShowTime) {
    if (interface::UIGame* hud = interface::UIGame::Instance()) {
        hud->Resume();
    } else {
        core::GameplayUtils::ResumeGame();
    }
    isShowing = false;
    if (engine::GameObject* popup = popupHolder.Get()) popup->SetActive(false);
    delayShow = delayShowTime;
}

void RefillStaminaManager::BuyToRefill() {
    // With too little money nothing changes: the popup stays open and play stays paused. At the
    // default price of 8000, a balance of 10000 passes and leaves 2000.
    if (!CanBuy()) return;
    services::FIRhelper::logEvent("click_buy_refill_stamina");
    player::PlayerInfoManager::SetMoney(player::PlayerInfoManager::Money() - buyPrice);
    if (player::PlayerManager* players = player::PlayerManager::Instance()) {
        if (player::Player* body = players->Player.Get()) body->RefillStamina();
    }
    Hide(QuietAfterRefill);
}

void RefillStaminaManager::SkipDeal() {
    services::FIRhelper::logEvent("click_skip_refill_stamina");
    Hide(QuietAfterSkip);
}

}  // namespace game::items_shop
