/*
 * Builds the ad objects once per run and registers that step for three scenes. The step reads the
 * mediation table, creates a root object that survives scene changes, hangs the message hubs under
 * it, adds the adapters and finally the AdsHelper that points to them. Whichever registered scene
 * runs first does the work, and later calls stop at the instance check.
 */
#include "ads/bridges/ads_admob_my_bridge.h"
#include "ads/mediation/ads_admob_my.h"
#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_no_fill.h"
#include "ads/mediation/ads_process_cb.h"
#include "content/scenes/ads_mediation_data.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/scenes/scene_system.h"

namespace content {
namespace {

// Copies the ids of the row whose type equals the adapter's adsType. Without a match the adapter
// keeps what it had; if two rows share a type the later one wins, since the loop runs on.
void SetIds(game::ads::AdsBase& adapter, const AdsMediationData& data) {
    for (const AdsNetworkIds& ids : data.networks) {
        if (ids.type != adapter.adsType) continue;
        adapter.android_app_id = ids.app;
        adapter.android_bn_id = ids.banner;
        adapter.android_bncl_id = ids.bannerCollapse;
        adapter.android_native_id = ids.native;
        adapter.android_full_id = ids.full;
        adapter.android_gift_id = ids.gift;
    }
}

// The ad facade on an object of the first scene that every later scene keeps: the callback
// queue, the in-house plug-in's hubs, its adapter (type 0, with the official plug-in's
// placeholder beside it), the disabled networks and the placeholders 8 and 9. A scene loaded
// first in a test builds it too.
void BuildAds(engine::Scene&) {
    using namespace game::ads;
    if (AdsHelper::InstanceExists()) return;
    engine::World& world = engine::World::Current();
    const AdsMediationData data = ReadAdsMediation(world);
    engine::GameObject& root = engine::GameObject::Create("AdsHelper");
    engine::DontDestroyOnLoad(root);
    root.AddComponent<AdsProcessCB>();
    // Each hub names its own object, which the plug-in's messages find.
    auto hubObject = [&root](const char* name) -> engine::GameObject& {
        // As a child of the root, the hub outlives scene changes along with it.
        engine::GameObject& hub = engine::GameObject::Create(name);
        hub.GetTransform().SetParent(&root.GetTransform(), false);
        return hub;
    };
    hubObject("AdsAdmobMyBridge").AddComponent<AdsAdmobMyBridge>();
    hubObject("AdsAdmobMyLowBridge").AddComponent<AdsAdmobMyLowBridge>();
    auto& admobMy = root.AddComponentWith<AdsAdmobMy>([&](AdsAdmobMy& a) {
        // Set before SetIds, which picks the row by this value.
        a.adsType = 0;
        SetIds(a, data);
        a.testDeviceId = data.testDevice;
    });
    // These adapters get no ids from the table, so rows of a type other than 0 are read but not
    // applied here.
    auto& admob = root.AddComponent<AdsAdmob>();
    auto& fb = root.AddComponent<AdsFB>();
    auto& videoNet = root.AddComponent<AdsVideoNet>();
    auto& iron = root.AddComponent<AdsIron>();
    auto& moPub = root.AddComponent<AdsMoPub>();
    auto& myTarget = root.AddComponent<AdsMyTarget>();
    auto& yandex = root.AddComponent<AdsMyYandex>();
    auto& topon = root.AddComponent<AdsToponMe>();
    // Added last because its callback takes the addresses of the adapters made above.
    root.AddComponentWith<AdsHelper>([&](AdsHelper& h) {
        h.adsAdmob = &admob;
        h.adsAdmobMy = &admobMy;
        h.adsFb = &fb;
        h.adsVideoNet = &videoNet;
        h.adsIron = &iron;
        h.adsMopb = &moPub;
        h.adsMyTarget = &myTarget;
        h.adsMyYandex = &yandex;
        h.adsToponMe = &topon;
        h.profileDefaults = data.profile;
        h.OpenAdIdAndroid = data.openAd;
    });
}

}  // namespace

AdsMediationData ReadAdsMediation(engine::World& world) {
    AdsMediationData data;
    // A missing file leaves the defaults. A failed read may already have filled some fields, so
    // the whole struct is reset instead of passing on a half-read table.
    if (auto json = world.resources.LoadJson("Ads/Mediation"); json && !engine::ReadRow(*json, data, "Ads/Mediation"))
        data = {};
    return data;
}

void RegisterAdsParts(SceneParts& parts) {
    using game::core::Constants;
    for (Constants::Scenes scene :
         {Constants::Scenes::PerformanceDetecting, Constants::Scenes::Menu, Constants::Scenes::Game})
        parts.Add(Constants::SceneName(scene), PartOrder::Managers, "ads", BuildAds);
}

}  // namespace content
