#pragma once

#include <functional>
#include <string>

#include "ads/mediation/ad_state.h"

namespace game::ads {

// The one way a rewarded button asks for an ad. Play pauses while the ad is on screen and
// resumes when it closes or fails to show; a reward (or an end) that arrives inside the
// request itself, as when ads are removed for the player, never pauses play at all.
class RewardedAdGate {
public:
    // The result when there is no ad facade in the scene.
    static constexpr int kNoFacade = -5;

    // Requests a rewarded ad at the placement; onReward runs on AD_REWARD_OK, onState (when
    // set) hears every state after the gate's own handling. Returns the facade's answer.
    static int Request(int level, const std::string& showWhere, std::function<void()> onReward,
                       AdCallBack onState = nullptr);
};

}  // namespace game::ads
