#include "ads/mediation/rewarded_ad_gate.h"

#include <memory>

#include "ads/mediation/ads_helper.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace game::ads {
namespace {

struct Pending {
    bool ended = false;  // closed or failed to show
    bool rewarded = false;
};

}  // namespace

int RewardedAdGate::Request(int level, const std::string& showWhere, std::function<void()> onReward,
                            AdCallBack onState) {
    AdsHelper* facade = AdsHelper::Instance();
    if (facade == nullptr) {
        engine::Log::Warning("roraz: no ad facade for the rewarded ad " + showWhere);
        engine::Time::SetTimeScale(1);
        return kNoFacade;
    }
    auto pending = std::make_shared<Pending>();
    const int result = facade->showGift(level, showWhere, [pending, onReward, onState](AD_State state) {
        if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE) {
            pending->ended = true;
            engine::Time::SetTimeScale(1);
        } else if (state == AD_State::AD_REWARD_OK) {
            pending->rewarded = true;
            if (onReward) onReward();
        }
        if (onState) onState(state);
    });
    const bool answeredInside = pending->ended || pending->rewarded;
    // Pause only for an ad that is really on screen and still owes its end; an answer given
    // inside the request has nothing left to restore the time scale later.
    engine::Time::SetTimeScale(result == 0 && !answeredInside ? 0.0f : 1.0f);
    return result;
}

}  // namespace game::ads
