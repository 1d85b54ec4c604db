/*
 * Opens and closes the weapon choice panel, pausing the game through the HUD on opening and
 * resuming it on closing, so the two calls belong in pairs.
 */
#include "combat/weapons/choose_weapon_panel.h"

#include "ads/mediation/ads_helper.h"
#include "engine/core/game_object.h"
#include "interface/hud/ui_game.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::combat {

void ChooseWeaponPanel::OpenPanel() {
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (interactions != nullptr) {
        // Refused openings leave before the counter, the analytics event and the pause, so they
        // have no effect at all. Without an interactions manager both checks are skipped and the
        // panel opens.
        if (interactions->inVehicle) return;
        const player::Player* body = interactions->Player();
        if (body != nullptr && body->GetCurrentRagdoll() != nullptr) return;
    }
    GetGameObject().SetActive(true);
    ++counter;
    // The counter is not reset here, so the fifth opening and those after it all ask.
    if (counter >= 5) {
        if (ads::AdsHelper* adsHelper = ads::AdsHelper::Instance()) {
            adsHelper->showFull(false, 99, false, false, "choose_weapon", false, true, nullptr, true);
        }
    }
    services::FIRhelper::logEvent("click_gun");
    if (interface::UIGame* hud = interface::UIGame::Instance()) hud->Pause();
}

void ChooseWeaponPanel::ClosePanel() {
    GetGameObject().SetActive(false);
    if (interface::UIGame* hud = interface::UIGame::Instance()) hud->Resume();
}

}  // namespace game::combat
