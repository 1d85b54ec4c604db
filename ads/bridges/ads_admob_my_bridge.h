#pragma once

#include "ads/bridges/ads_admob_my_hub.h"
#include "engine/core/instance.h"

namespace game::ads {

// The hub of the first instance of the in-house ad plug-in.
class AdsAdmobMyBridge : public AdsAdmobMyHub {
public:
    using AdsAdmobMyHub::AdsAdmobMyHub;

    static AdsAdmobMyBridge* Instance() { return engine::Instance<AdsAdmobMyBridge>::Get(); }
    static AdsAdmobMyBridge* InstanceOrNull() { return engine::Instance<AdsAdmobMyBridge>::Get(); }
    static bool InstanceExists() { return engine::Instance<AdsAdmobMyBridge>::Exists(); }
    // The hub's notifications, which outlive the hub but not the World.
    static AdmobMyHubEvents& Events();

protected:
    void Awake() override;
};

// The hub of the second (lower-floor) instance of the plug-in, a twin of the first.
class AdsAdmobMyLowBridge : public AdsAdmobMyHub {
public:
    using AdsAdmobMyHub::AdsAdmobMyHub;

    static AdsAdmobMyLowBridge* Instance() { return engine::Instance<AdsAdmobMyLowBridge>::Get(); }
    static AdsAdmobMyLowBridge* InstanceOrNull() { return engine::Instance<AdsAdmobMyLowBridge>::Get(); }
    static bool InstanceExists() { return engine::Instance<AdsAdmobMyLowBridge>::Exists(); }
    static AdmobMyHubEvents& Events();

protected:
    void Awake() override;
};

}  // namespace game::ads
