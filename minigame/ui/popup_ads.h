#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace game::minigame {

class SpinX;

// The adverts of the win and lose popups, through the game's one ad facade.
class PopupAds {
public:
    // An interstitial at showWhere: goOn runs at once when none is shown, else when the ad
    // closes or fails to show.
    static void Interstitial(const std::string& showWhere, std::function<void()> goOn);
    // The bonus's rewarded ad ("double_price"): the game stops while it is accepted; a granted
    // reward pays reward x the common level x the arrow's multiplier at that moment.
    static void Bonus(int reward, engine::Ref<SpinX> arrow);
    // The services' common level, which the popups' rewards scale by.
    static int CommonLevel();
};

}  // namespace game::minigame
