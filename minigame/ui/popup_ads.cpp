/*
 * Shows adverts through the ad facade and carries their outcome back to the popups. Interstitial
 * hands its continuation to the ad's callback, or runs it itself when no ad is shown; Bonus stops
 * the game's time and pays from the callback. Both cope with a missing facade.
 */
#include "minigame/ui/popup_ads.h"

#include <memory>

#include "ads/mediation/ads_helper.h"
#include "engine/time/time.h"
#include "minigame/flow/data_manager.h"
#include "minigame/ui/spin_x.h"
#include "services/common/game_res.h"

namespace game::minigame {

int PopupAds::CommonLevel() {
    return services::GameRes::GetLevel(services::Level_type::Common);
}

void PopupAds::Interstitial(const std::string& showWhere, std::function<void()> goOn) {
    ads::AdsHelper* ads = ads::AdsHelper::InstanceOrNull();
    // The callback and the code below share this one function, and whoever runs it empties it
    // first, so goOn can't run twice, for instance when a failure is reported and showFull also
    // returns false.
    auto pending = std::make_shared<std::function<void()>>(std::move(goOn));
    const bool shown =
        ads != nullptr &&
        ads->showFull(
            false, services::GameRes::GetLevel(services::Level_type::Normal), false, false, showWhere, true, true,
            [pending](ads::AD_State state) {
                // Other states are passed over, so the game doesn't go on while the ad is still
                // open.
                if (state != ads::AD_State::AD_CLOSE && state != ads::AD_State::AD_SHOW_FAIL) return;
                if (!*pending) return;
                std::function<void()> run = std::move(*pending);
                *pending = nullptr;
                run();
            },
            true);
    if (!shown && *pending) {
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        run();
    }
}

void PopupAds::Bonus(int reward, engine::Ref<SpinX> arrow) {
    ads::AdsHelper* ads = ads::AdsHelper::InstanceOrNull();
    const int accepted =
        ads == nullptr ? -1
                       : ads->showGift(services::GameRes::GetLevel(services::Level_type::Normal), "double_price",
                                       [reward, arrow](ads::AD_State state) {
                                           if (state == ads::AD_State::AD_SHOW_FAIL || state == ads::AD_State::AD_CLOSE)
                                               engine::Time::SetTimeScale(1);
                                           if (state != ads::AD_State::AD_REWARD_OK) return;
                                           const SpinX* spin = arrow.Get();
                                           // Without an arrow the multiplier is 1. A reward of 10
                                           // at common level 3 with the arrow on 2 pays 60.
                                           const int bonus = spin != nullptr ? spin->countBonus : 1;
                                           DataManager::Instance().AddGold(reward * CommonLevel() * bonus, "bonus");
                                       });
    // Time stops for a result of 0 alone; the -1 of a missing facade keeps it running.
    engine::Time::SetTimeScale(accepted == 0 ? 0.0f : 1.0f);
}

}  // namespace game::minigame
