#pragma once

#include <map>
#include <string>

namespace game::services {

// The attribution events of the ad counters.
enum class AdjustEventName { AdsFull = 0, AdsGift = 1, AdsTotal = 2 };

// The attribution service's event gateway. The game sends these events nowhere.
class AdjustHelper {
public:
    // Does nothing: no attribution event is sent in this game.
    static void LogEvent(AdjustEventName nameEvent, const std::map<std::string, std::string>& dicparam = {});
};

}  // namespace game::services
