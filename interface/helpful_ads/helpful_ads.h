#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "interface/helpful_ads/helpfull_ads_type.h"

namespace engine {
class GameObject;
}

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

// Health: a player below 0 first comes back to 1, then gains a share of its maximum.
class HealingAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;

    float HealProcent = 0.25f;
};

// Stamina: a share of its maximum.
class SecondBreathAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;

    float RecoveryProcent = 0.5f;
};

// The player's last vehicle repaired by a share of its maximum health.
class RepairAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;

    float RepairProcent = 0.5f;
};

// Money (or gems) for an ad; answers its AdsType, so one kind serves the money, free-money and
// free-gems offers.
class MoneyAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;

    bool ByGems = false;
    int AddedMoney = 300;
    HelpfullAdsType AdsType = HelpfullAdsType::Money;
};

// A stack of ammunition for the gun in hand.
class AmmoAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

// The resurrection offer: the caller's answer callback waives the cost; nothing of its own.
class RessurectAds : public HelpfulAds {
public:
    using HelpfulAds::HelpfulAds;
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ressurect; }
};

}  // namespace game::interface
