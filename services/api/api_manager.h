#pragma once

#include <cstdint>
#include <functional>

namespace game::services {

// The maker's web API as the game calls it.
class ApiManager {
public:
    // Fetches the current online time; result hears (success, time in ms) on a later frame.
    // The game has no time server: the answer is always (false, -1).
    static void getTimeOnline(std::function<void(bool, int64_t)> result);
};

}  // namespace game::services
