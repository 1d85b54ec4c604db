/*
 * Runs an upgrade button: it shows level, price and bonus, and raises the level for gems or after
 * a rewarded ad. A purchase goes from OnUpgrade through Raise to Store, and then to the popup's
 * UpdateLevel, which redraws the kinds. CheckPrice sets buyType, and OnUpgrade follows that choice
 * at the next click. The subclasses at the end tie each kind to its own level in the record and
 * its own calls on the data manager and the player.
 */
#include "minigame/upgrades/upgrade_btn.h"

#include <fmt/format.h>

#include "ads/mediation/ads_helper.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "minigame/flow/audio_controller.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "minigame/upgrades/upgrade_popup.h"
#include "player/progress/player_info_manager.h"

namespace game::minigame {

namespace {

// Null when the manager, the game manager or the player is missing, so the caller has one pointer
// to test.
TT_Player* PlayerOf(const engine::Ref<ZavereDerUIManager>& ui) {
    ZavereDerGameManager* gm = ui ? ui->gameManager.Get() : nullptr;
    return gm != nullptr ? gm->player.Get() : nullptr;
}

const GameData& Record() {
    return DataManager::Instance().gameData;
}

}  // namespace

void UpgradeBtn::Initialize(ZavereDerUIManager& manager) {
    zavereDerUI = &manager;
    if (engine::Button* button = upgradeBtn.Get()) button->onClick.AddListener([this] { OnUpgrade(); });
    SetTxt();
    if (TT_Player* player = PlayerOf(zavereDerUI)) Apply(*player, Value(CurrentLevel()));
}

void UpgradeBtn::SetTxt() {
    // With the default idx and plus, level 3 shows 10 + 5 x 2 = 20.
    SetInfo(CurrentLevel(), price, Value(CurrentLevel()));
}

void UpgradeBtn::SetInfo(int level, int shownPrice, float value) {
    if (engine::Text* text = levelTxt.Get()) text->SetText(fmt::format("level {}", level));
    // The face is chosen from the price field, not from shownPrice, so the two have to agree;
    // SetTxt passes price itself.
    CheckPrice();
    if (engine::Text* text = priceTxt.Get()) text->SetText(ZavereDerUIManager::ConvertMoneyToString(shownPrice));
    std::string shown;
    const std::string number = fmt::format("{}", value);
    // The description "-%" with a value of 12.5 reads "12.5%". No literal minus sign can be shown,
    // since each one is replaced.
    for (char c : description) {
        if (c == '-')
            shown += number;
        else
            shown += c;
    }
    if (engine::Text* text = desTxt.Get()) text->SetText(shown);
}

void UpgradeBtn::CheckPrice() {
    const bool affordable = player::PlayerInfoManager::Gems() >= price;
    if (engine::GameObject* paid = buyTypeObjs[0].Get()) paid->SetActive(affordable);
    if (engine::GameObject* ad = buyTypeObjs[1].Get()) ad->SetActive(!affordable);
    buyType = affordable ? BuyType::Money : BuyType::Ads;
}

void UpgradeBtn::OnUpgrade() {
    const int level = CurrentLevel();
    // The bonus of the level being bought, equal to Value(level + 1): at level 3 the defaults give
    // 10 + 5 x 3 = 25.
    const float value = idx + plus * static_cast<float>(level);
    if (buyType == BuyType::Money) {
        // Short of gems, nothing is bought: the face may be older than the balance.
        if (player::PlayerInfoManager::Gems() < price) return;
        // Raise lifts the price, so the amount owed is read first: at level 2 a price of 100
        // becomes 160, but 100 is charged.
        const int paid = price;
        Raise(level, value);
        DataManager::Instance().AddGold(-paid, "upgrade");
        // Comes after the payment and the new price, since redrawing also chooses the paid or ad
        // face again.
        if (ZavereDerUIManager* ui = zavereDerUI.Get())
            if (UpgradePopup* popup = ui->GetPopup<UpgradePopup>()) popup->UpdateLevel();
        return;
    }
    ads::AdsHelper* ads = ads::AdsHelper::InstanceOrNull();
    // The reward can arrive after this call has returned and the button has gone, so the callback
    // holds a Ref and tests it. It keeps the level and value of the click.
    engine::Ref<UpgradeBtn> self = this;
    const int accepted =
        ads == nullptr ? -1 : ads->showGift(99, Placement(), [self, level, value](ads::AD_State state) {
            if (state == ads::AD_State::AD_SHOW_FAIL || state == ads::AD_State::AD_CLOSE) engine::Time::SetTimeScale(1);
            if (state != ads::AD_State::AD_REWARD_OK) return;
            UpgradeBtn* button = self.Get();
            if (button == nullptr) return;
            button->Raise(level, value);
            if (ZavereDerUIManager* ui = button->zavereDerUI.Get())
                if (UpgradePopup* popup = ui->GetPopup<UpgradePopup>()) popup->UpdateLevel();
        });
    // Time stands still once the ad is accepted, which is the answer 0, and the callback starts it
    // again on failure or close, not on the reward. With no ads helper accepted is -1 and the
    // scale is 1.
    engine::Time::SetTimeScale(accepted == 0 ? 0.0f : 1.0f);
}

// Both ways of buying end here, with the level held before the raise. From level 1 at 100 the
// price goes to 130, then 190, then 280.
void UpgradeBtn::Raise(int level, float value) {
    if (engine::ParticleSystem* fx = upgradeFx.Get()) fx->Play();
    AudioController::Instance().PlayOneShot("upgrade_completed", 1);
    Store(value);
    price += 30 * level;
}

int DamgeUpgrade::CurrentLevel() const {
    return Record().levelDamge;
}
// The new bonus goes to the data manager here; Apply is the direct call on the player, used by
// Initialize for the level already held.
void DamgeUpgrade::Store(float value) {
    DataManager::Instance().UpgradeLvDamgeGun(value);
}
void DamgeUpgrade::Apply(TT_Player& player, float value) {
    player.UpLvDamge(value);
}

int ReloadUpgrade::CurrentLevel() const {
    return Record().levelReload;
}
void ReloadUpgrade::Store(float value) {
    DataManager::Instance().UpgradeLvReload(value);
}
void ReloadUpgrade::Apply(TT_Player& player, float value) {
    player.UplvReloadTime(value);
}

int TimeShootUpgrade::CurrentLevel() const {
    return Record().levelTimesShoots;
}
void TimeShootUpgrade::Store(float value) {
    DataManager::Instance().UpgradeLvTimesShoot(value);
}
void TimeShootUpgrade::Apply(TT_Player& player, float value) {
    player.UplvTimeShoot(value);
}

int TotalUpgrade::CurrentLevel() const {
    return Record().levelNumberBullets;
}
void TotalUpgrade::Store(float value) {
    DataManager::Instance().UpgradeLvNumberBullets(value);
}
void TotalUpgrade::Apply(TT_Player& player, float value) {
    player.UplvTotalBullet(value);
}

}  // namespace game::minigame
