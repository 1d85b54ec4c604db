/*
 * Runs the HUD's allies button and takes the temporary helper weapon away. Start hooks the button
 * to OnClickSpawnAllies, which calls SpawnAllies directly for the free use and from the advert
 * callback for later ones. The saved used_free_support setting decides between the two paths and
 * also whether the advert icon shows.
 */
#include "items_shop/helpers/helper_item_manager.h"

#include "ads/mediation/ads_helper.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "interface/hud/ui_game.h"
#include "items_shop/sub_missions/sub_missions_manager.h"
#include "missions/invasion/toilet_spawner_manager.h"
#include "missions/invasion/warning.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"
#include "services/analytics/fir_helper.h"

namespace game::items_shop {

void HelperItemManager::Awake() {
    engine::Instance<HelperItemManager>::Claim(*this);
}

void HelperItemManager::Start() {
    // Bound at start: the HUD's buttons are placed after the scene's managers.
    if (engine::GameObject* icon = suportAdsIcon.Get())
        icon->SetActive(engine::Settings::GetInt(UsedFreeSupportKey) == 1);
    if (engine::Button* button = suportBtn.Get()) {
        // The listener holds a Ref instead of a bare this, so a click after the manager is gone
        // finds null and does nothing.
        engine::Ref<HelperItemManager> self(this);
        button->onClick.AddListener([self] {
            if (HelperItemManager* manager = self.Get()) manager->OnClickSpawnAllies();
        });
    }
}

void HelperItemManager::UnEquipWeapon() {
    if (HelperItemsDisabled) return;
    player::PlayerManager* players = player::PlayerManager::Instance();
    if (players == nullptr) return;
    if (combat::WeaponController* weapons = players->WeaponController.Get()) {
        weapons->UnEquipWeapon(HelperWeaponSlot);
        weapons->ChooseSlot(LaserSlot);
    }
    // Runs even without a weapon controller, since the two are looked up separately.
    if (player::AnimationController* controller = players->AnimationController.Get()) controller->Reset();
}

void HelperItemManager::OnClickSpawnAllies() {
    // 0 means the free call is still open; once 1 is saved, later clicks take the advert path.
    if (engine::Settings::GetInt(UsedFreeSupportKey) == 0) {
        SpawnAllies();
        engine::Settings::SetInt(UsedFreeSupportKey, 1);
        engine::Settings::Save();
        if (engine::GameObject* icon = suportAdsIcon.Get()) icon->SetActive(true);
        return;
    }
    ads::AdsHelper* adsHelper = ads::AdsHelper::Instance();
    if (adsHelper == nullptr) return;
    engine::Ref<HelperItemManager> self(this);
    const int asked = adsHelper->showGift(-1, SupportPlacement, [self](ads::AD_State state) {
        if (state == ads::AD_State::AD_REWARD_OK) {
            // Logged whether or not the manager still exists; only the spawn needs it.
            services::FIRhelper::logEvent(SupportPlacement);
            if (HelperItemManager* manager = self.Get()) manager->SpawnAllies();
        } else if (state == ads::AD_State::AD_CLOSE || state == ads::AD_State::AD_SHOW_FAIL) {
            engine::Time::SetTimeScale(1);
        }
    });
    // A result of 0 stops game time; any other leaves it running at 1. The callback's close and
    // show-fail branch starts it again.
    engine::Time::SetTimeScale(asked == 0 ? 0.0f : 1.0f);
}

void HelperItemManager::SpawnAllies() {
    if (missions::ToiletSpawnerManager* director = missions::ToiletSpawnerManager::Instance()) director->AddCameraMan();
    if (interface::UIGame* hud = interface::UIGame::Instance()) {
        if (missions::Warning* warning = hud->warning.Get()) warning->SetPanel(2);
    }
    // Counted even when no spawner manager or HUD was found.
    SubMissionsManager::AddMission().Invoke(ESubMission::UseMuturalSupport, 1);
}

void HelperItemManager::SetActiveCallAllies(bool active) {
    if (engine::Button* button = suportBtn.Get()) button->GetGameObject().SetActive(active);
}

}  // namespace game::items_shop
