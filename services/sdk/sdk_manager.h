#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::services {

class SplashLoadingCtr;

// The services manager: made with the first menu and kept across scene loads (a later copy
// removes itself). At creation it counts the launch and decides whether this is a new day; on
// its first frame it puts up the splash for the stored "time_splash_scr" seconds, and when the
// splash has run it raises CBFinishloadDing, on which the front end opens its main menu.
// (So far: the start-up, the splash, the waiting screen, the connection test, the rating popup
// and the consent form; the play log and the update popup are still to come.)
class SDKManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live services manager, or null.
    static SDKManager* Instance();
    static SDKManager* InstanceOrNull();
    static bool InstanceExists();

    // Raised each time the splash has finished loading.
    static engine::Event<>& CBFinishloadDing();
    // Told true when an advert pauses the game, false when the game goes on.
    static engine::Event<bool>& CBPauseGame();

    // The end of the splash: allows the first app-open advert when asked, then raises
    // CBFinishloadDing.
    void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
    // Whether this launch is the first on a new calendar day: true (storing today) when the
    // stored date of the last new day is earlier than today; a clock set back is no new day.
    bool isNewDay();
    // Whether the level is in the stored comma list "mem_lv_showrate" (",6,10,30,35,40,").
    static bool isShowRate(int level);
    // The rating popup, unless the player already went to rate the game (stored "is_show_rate"
    // 1): false then, else true.
    bool showRate();
    // The end of a level play: the ad facade re-reads its special conditions.
    void onEndGame(int stateEnd, const std::string& where);
    // Asks the device for the consent form.
    void ShowCMPiOS();
    // The waiting screen before an interstitial: the second child of PopupShowFirstAds.
    void showWait4ShowFull();
    void closeWaitShowFull();
    // The first app-open advert has opened.
    void onFirstAdShow();

    // True when the device is online, or while the launch count is below "cf_count_open_checkcon"
    // (10) and the common level below "cf_lv_checkcon" (50); otherwise the no-connection popup
    // shows with the title and message, and the answer is false.
    bool checkConnection(const std::string& title, const std::string& msg);

    // ---- Scene data ----
    // The no-connection popup; shown when the connection test fails.
    engine::Ref<engine::GameObject> noConnectionPopup;
    // The splash; without one, loading finishes on the first frame.
    engine::Ref<SplashLoadingCtr> splashLoadingCtr;
    // The rating popup.
    engine::Ref<engine::GameObject> ratePopControl;
    // The services' first-ads popup, whose second child is the waiting screen.
    engine::Ref<engine::GameObject> PopupShowFirstAds;

    // ---- State ----
    // The number of this launch, stored as "mem_gl_count_play".
    int32_t counSessionGame = 0;
    bool flagNewDay = false;
    // Total seconds of level play, stored as "mem_tot_tim_gpla".
    int32_t totalTimePlayGame = 0;
    // The last online time and the local minute it was fetched; 0 until fetched.
    int64_t timeOnline = 0;
    int64_t timeWhenGetOnline = 0;
    // 1 while an app-open advert holds the game paused.
    int32_t flagTimeScale = 0;
    bool isAllowShowFirstOpen = true;
    // The first app-open advert has opened.
    bool isAdsShowFirsted = false;
    // The waiting screen shows.
    bool isShowWaitShowfull = false;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game::services
