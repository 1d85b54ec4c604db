#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/mediation/object_ads_cf.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace content {

// The unit ids of one network.
struct AdsNetworkIds {
    int32_t type = 0;
    std::string app, banner, bannerCollapse, native, full, gift;

    void Visit(engine::Fields& f) {
        f.Required("type", type);
        f("app", app);
        f("banner", banner);
        f("bannerCollapse", bannerCollapse);
        f("native", native);
        f("full", full);
        f("gift", gift);
    }
};

// Ads/Mediation: the profile's defaults, the networks' unit ids, the test device and the
// app-open unit. Ids and keys live only here and in the settings store.
struct AdsMediationData {
    game::ads::AdsProfileDefaults profile;
    std::vector<AdsNetworkIds> networks;
    std::string testDevice;
    std::string openAd;

    void Visit(engine::Fields& f) {
        f("profile", profile);
        f.Rows("networks", networks);
        f("testDevice", testDevice);
        f("openAd", openAd);
    }
};

// The shipped Ads/Mediation table; an unreadable one gives no ids and the profile's own defaults.
AdsMediationData ReadAdsMediation(engine::World& world);

}  // namespace content
