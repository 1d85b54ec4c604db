#pragma once

#include <cstdint>
#include <string>

namespace game::services {

// The bridge to the maker's device plug-in, as far as the game uses it. Its fields live as
// long as the World.
class GameHelper {
public:
    // The shooting-game check of the menu: it has no condition and answers true.
    static bool checkLvXaDu();
    // The device's local time in milliseconds, asked of the device plug-in.
    static int64_t CurrentTimeMilisReal();
    // Logs "roraz: requestIDFA lvshowrequest=" with the stored "lv_show_request_idfa"; false on
    // this platform.
    static bool isRequestIDFA();
    // Stores "lv_show_request_idfa" = -1.
    static void requestIDFA();

    // The device's country code; only logged.
    static std::string& countryCode();
    // Permission for the next app-open ad (true at start).
    static bool& isAlowShowOpen();
};

}  // namespace game::services
