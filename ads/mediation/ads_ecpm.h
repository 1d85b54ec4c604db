#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::ads {

// One ad-unit id of a floor-price waterfall.
struct AdsECPM {
    std::string adsid;
    bool isLoaded = false;
    int64_t timeShow = 0;
    int64_t time4Count = 0;
    int64_t CountTimeShow = 0;
};

// One waterfall, highest floor first: steps at or below idxHighPriority are high priority.
struct ListAdsECPM {
    int32_t idxHighPriority = -1;
    int32_t idxCurrEcpm = 0;
    std::vector<AdsECPM> list;

    bool isContain(const std::string& id) const;
};

// The waterfalls of one banner kind, shown in rotation.
struct ListAdsGroup {
    int32_t idxHighPriority = -1;
    int32_t idxList = 0;
    std::vector<ListAdsECPM> list;

    bool isContain(const std::string& id) const;
};

}  // namespace game::ads
