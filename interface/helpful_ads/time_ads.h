#pragma once

#include "interface/helpful_ads/helpful_ads.h"
#include "missions/quests/qwest_timer_manager.h"

namespace game::interface {

// More time for the running timed quest: a share of its starting time.
class TimeAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override {
        if (auto* timer = missions::QwestTimerManager::InstanceOrNull()) {
            timer->AddAdditionalTimeOfProcentMaxTime(AdditionalTimeProcent);
        }
    }

    float AdditionalTimeProcent = 0.5f;
};

}  // namespace game::interface
