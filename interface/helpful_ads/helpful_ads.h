#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "interface/helpful_ads/helpfull_ads_type.h"

namespace game::interface {

// One offer of help for a rewarded ad, placed under the helpful-ads manager.
class HelpfulAds : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The kind of help this offer answers.
    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    // Gives the help once the ad's reward has come.
    virtual void HelpAccepted() {}

    std::string Message;
};

// The resurrection offer: the caller's answer callback waives the cost; nothing of its own.
class RessurectAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

}  // namespace game::interface
