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

    // ---- App-open advert ----
    // Passes the app-open settings to the platform app-open advert.
    static void configAppOpenAd(int typeShow, int showAt, int isShowFirst, int deltaTime, const std::string& adId);
    // Preloads the splash interstitial when the ad facade exists, app-open adverts may show at
    // this launch and the stored "cf_open_ad_type" is not 0.
    static void loadAppOpenAdFull4First();
    // Tells the platform app-open advert whether it may show: yes without an ad facade, else
    // only while the facade shows no advert and isAlowShowOpen is set.
    static void setFlagAdShowing();
    // Asks for the consent form once per run: false (no form) when it was asked already or the
    // stored "mem_show_CMP" is above 0.
    static bool showCMP();

    // The device's country code; only logged.
    static std::string& countryCode();
    // Permission for the next app-open ad (true at start).
    static bool& isAlowShowOpen();
};

}  // namespace game::services
