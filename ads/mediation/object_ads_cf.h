#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_fwd.h"
#include "services/ads_config/interval_level_showfull.h"
#include "services/ads_config/special_condition_show.h"

namespace game::ads {

// What the mediation profile holds when the settings store has no value of a key: one member
// per stored key, in stored form (seconds for "cf_fullTimeStart"). The defaults here are the
// profile's own; the game's data (Ads/Mediation "profile") gives its unit-id lists and may
// restate the rest.
struct AdsProfileDefaults {
    int32_t maskAdsStatus = 15;
    std::string stepShowBanner = "cir:6#re:0";
    int32_t timeReloadBanner = 10;
    int32_t timeChangeCl2Banner = 15;
    int32_t timeAutoReloadBanner = -1;
    int32_t timeAutoReloadBannerCl = -1;
    int32_t typeAutoReloadBannerCl = 0;
    std::string stepShowNative = "0,10";
    int32_t fullTotalOfday = 200;
    int32_t fullLevelStart = 1;
    int32_t fullSessionStart = 1;
    int32_t full2LevelStart = 2000;
    int32_t fullTimeStartSeconds = 0;
    int32_t fullDefaultNumover = 1;
    int32_t full2Numover = 2;
    std::string intervalnumoverfull;
    int32_t fullDeltatime = 30000;
    int32_t full2Deltatime = 150000;
    int32_t typeLoadStart = 1;
    int32_t fullShowPlaying = 0;
    int32_t isLoadMaxLow = 0;
    std::string stepShowFull = "cir:6#re:0,10";
    std::string stepShowFull2;
    std::string excluseFullrunning;
    int32_t giftTotalOfday = 200;
    int32_t giftDeltatime = 5000;
    std::string stepShowGift = "cir:6#re:0";
    int32_t OpenAdShowtype = 4;
    int32_t OpenAdShowat = 1;
    int32_t OpenAdIsShowFirstOpen = 1;
    int32_t OpenAdDelTimeOpen = 30;
    int32_t OpenadLvshow = 1;
    int32_t OpenAdTimeWaitShowFirst = 60;
    int32_t typeMyopenAd = 0;
    // Unit ids of the in-house network, ";" between them ("#" between the banner groups): data.
    std::string stepFloorGrECPMBanner;
    std::string stepFloorGrECPMBannerCollapse;
    std::string stepFloorGrECPMBannerRect;
    int32_t idxHighPriorityBanner = 0;
    std::string stepFloorECPMFull;
    int32_t idxHighPriorityFull = 0;
    std::string stepFloorECPMGift;
    int32_t idxHighPriorityGift = 0;
    std::string mytargetStepFloorECPMBanner;
    std::string mytargetStepFloorECPMFull;
    std::string mytargetStepFloorECPMGift;
    std::string yandexStepFloorECPMBanner;
    std::string yandexStepFloorECPMFull;
    std::string yandexStepFloorECPMGift;
    int32_t specialType = 0;
    std::string specialData;

    // By the stored keys ("cf_mask_ads_status" ...).
    void Visit(engine::Fields& f);
};

// The ad-mediation profile: which networks serve each format, how often interstitials and
// rewarded ads may show, from which level and launch on, the floor-price unit lists, the
// app-open settings and the special conditions. The facade owns the one live profile, filled
// from the settings store; the services layer writes remote values into its fields and asks the
// facade to save and apply them. Unit ids are kept and saved, never logged.
class ObjectAdsCf {
public:
    explicit ObjectAdsCf(std::string code, AdsProfileDefaults defaults = {});

    // Reads every key (absent ones take the defaults) and runs the parsers.
    void loadFromSettingsStore();
    // Writes every key loadFromSettingsStore reads but "cf_step_native", and saves the store.
    void saveAllConfig();
    void saveBNConfig();
    void saveFullConfig();
    void saveGiftConfig();
    // Copies every tunable of other but its region code and verShowBanner, and re-parses.
    void coppyFromOther(const ObjectAdsCf* other);

    // The step parsers: a non-empty step gives the format's fixed lists (banners and rewarded
    // circle [6], re-try [0]; interstitials [6] and [0, 10]); the given text stays in its field.
    void parSerStepBN(const std::string& step);
    void parSerStepFull(const std::string& step);
    void parSerStepGift(const std::string& step);
    // Comma lists of network types; an empty text changes nothing.
    void parSerStepFull2(const std::string& step);
    void parSerStepNative(const std::string& step);
    void parSerExcluseFull(const std::string& excluse);
    // "start,end,count" entries joined by ";"; invalid ones are dropped.
    void parserIntervalnumoverfull(const std::string& data);
    std::string listIntervaltoString() const;
    // Rebuilds listSpecialShow from specialData (data is not read).
    void parSerSpecialStep(const std::string& data);
    // The services layer's decoded remote value {"type": n, "data": [conditions]}.
    void parSerSpecial(const engine::Json& dicdata);

    std::string countrycode;
    // App-open ads.
    int32_t OpenAdShowtype = 4;
    int32_t OpenAdShowat = 0;
    int32_t OpenAdIsShowFirstOpen = 0;
    int32_t OpenAdDelTimeOpen = 0;
    int32_t OpenadLvshow = 0;
    int32_t OpenAdTimeWaitShowFirst = 0;
    int32_t typeMyopenAd = 0;
    // Banners.
    int32_t verShowBanner = 0;
    int32_t timeReloadBanner = 0;
    int32_t timeChangeCl2Banner = 0;
    int32_t timeAutoReloadBanner = 0;
    int32_t timeAutoReloadBannerCl = 0;
    int32_t typeAutoReloadBannerCl = 0;
    std::string stepShowBanner;
    std::string stepFloorGrECPMBanner;
    std::string stepFloorGrECPMBannerCollapse;
    std::string stepFloorGrECPMBannerRect;
    int32_t idxHighPriorityBanner = 0;
    std::vector<int32_t> bnStepShowCircle;
    std::vector<int32_t> bnStepShowRe;
    std::vector<int32_t> nativeStepShow;
    // Interstitials.
    int32_t fullTotalOfday = 0;
    int32_t fullLevelStart = 0;
    int32_t fullSessionStart = 0;
    int32_t full2LevelStart = 0;
    int32_t fullTimeStart = 0;  // ms; stored in seconds
    int32_t fullDeltatime = 0;  // ms
    int32_t full2Deltatime = 0;
    int32_t fullShowPlaying = 0;
    int32_t fullDefaultNumover = 2;
    int32_t full2Numover = 2;
    std::string stepShowFull;
    std::string stepShowFull2;
    std::string intervalnumoverfull;
    std::string stepFloorECPMFull;
    int32_t idxHighPriorityFull = 0;
    std::string stepFloorECPMGift;
    int32_t idxHighPriorityGift = 0;
    std::string excluseFullrunning;
    std::vector<services::IntervalLevelShowfull> listIntervalShow;
    std::vector<int32_t> fullStepShowCircle;
    std::vector<int32_t> fullStepShowRe;
    std::vector<int32_t> fullExcluseShowRunning;
    std::vector<int32_t> full2StepShowCircle;
    int32_t isLoadMaxLow = 0;
    // Format switch bits: 1 banners, 2 interstitials, 4 rewarded.
    int32_t maskAdsStatus = 15;
    // Rewarded ads.
    int32_t giftTotalOfday = 0;
    int32_t giftDeltatime = 0;  // ms
    std::string stepShowGift;
    std::vector<int32_t> giftStepShowCircle;
    std::vector<int32_t> giftStepShowRe;
    // Other networks' floor lists, kept for their adapters.
    std::string mytargetStepFloorECPMBanner;
    std::string mytargetStepFloorECPMFull;
    std::string mytargetStepFloorECPMGift;
    std::string yandexStepFloorECPMBanner;
    std::string yandexStepFloorECPMFull;
    std::string yandexStepFloorECPMGift;
    // Special conditions.
    int32_t specialType = 0;
    std::string specialData;  // a JSON array of conditions
    std::vector<services::SpecialConditionShow> listSpecialShow;
    int32_t typeLoadStart = 1;

    // What absent keys read as.
    AdsProfileDefaults defaults;

private:
    // The parsers' run after a load or a copy, with the fallbacks of empty lists.
    void parseAll(const std::string& nativeStep);
};

}  // namespace game::ads
