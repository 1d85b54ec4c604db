/*
 * Plays the in-house ad plug-in against a scripted network in simulated time and checks which ids
 * its waterfalls take, in what order they load and which states the caller hears. Each Rig builds
 * its own world, network script, adapter and facade; a test then writes remote texts into the
 * facade's currConfig, calls checkFloorInitRemote to turn them into lists, and runs the world past
 * the scripted latencies. The last test covers the adapters that carry no ad library and needs no
 * network script.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/bridges/ads_admob_my_bridge.h"
#include "ads/mediation/ads_admob_my.h"
#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_no_fill.h"
#include "ads/mediation/ads_process_cb.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/ad_network.h"
#include "engine/platform/ad_networks.h"
#include "engine/platform/native_ad_plugin.h"
#include "engine/settings/settings.h"

namespace game::ads {
namespace {

using engine::AdFormat;
using engine::Settings;
using States = std::vector<AD_State>;

const std::string U1 = "ca-app-pub-1111111111111111/1000000001";
const std::string U2 = "ca-app-pub-1111111111111111/1000000002";
const std::string U3 = "ca-app-pub-1111111111111111/1000000003";
const std::string D = "ca-app-pub-1111111111111111/1000000009";
const std::string G = "ca-app-pub-1111111111111111/2000000009";

// A unit that never fills: each load fails after half a second, so a waterfall of n such steps has
// failed through after n * 0.5 s.
engine::AdUnitScript NoFill() {
    engine::AdUnitScript s;
    s.fillProbability = 0;
    s.loadLatency = 0.5;
    return s;
}

// The in-house plug-in's stand-in over the network "main", its hub, the adapter of type 0 (with
// the official plug-in's placeholder, so the facade registers it) and the facade.
struct Rig {
    engine::World world;
    AdsHelper* facade = nullptr;
    AdsAdmobMy* admob = nullptr;

    explicit Rig(const std::function<void(engine::AdNetwork&)>& script = nullptr) {
        world.Module<engine::NativeAdPlugins>().Install(AdsAdmobMyHub::kPluginClass, "main");
        engine::AdNetwork& main = world.Module<engine::AdNetworks>().Get("main");
        engine::AdUnitScript quick;
        quick.loadLatency = 0.5;
        main.SetDefaultScript(quick);
        // Runs after the default script is in place and before the facade starts, so a test can
        // replace the default or override a single unit.
        if (script) script(main);
        engine::GameObject& o = engine::GameObject::Create("Ads");
        o.AddComponent<AdsProcessCB>();
        o.AddComponent<AdsAdmobMyBridge>();
        admob = &o.AddComponentWith<AdsAdmobMy>([](AdsAdmobMy& a) {
            a.android_full_id = D;
            a.android_gift_id = G;
        });
        auto& placeholder = o.AddComponent<AdsAdmob>();
        facade = &o.AddComponentWith<AdsHelper>([&](AdsHelper& h) {
            h.adsAdmob = &placeholder;
            h.adsAdmobMy = admob;
            // With loading at start switched off, the network's history holds just the loads a
            // test asks for.
            h.isFullLoadStart = h.isGiftLoadStart = false;
        });
        world.Step();  // the facade starts the networks
    }

    engine::AdNetwork& Network() {
        return *world.Module<engine::NativeAdPlugins>().NetworkOf(AdsAdmobMyHub::kPluginClass);
    }
    // The units the plug-in was asked to load, in order.
    std::vector<std::string> Asked(AdFormat format) {
        // Read from the results in the history, so a load still under way is not in the list yet.
        std::vector<std::string> units;
        for (const engine::AdEventRecord& r : Network().History())
            if (r.format == format && (r.event == "loaded" || r.event == "failed_to_load")) units.push_back(r.adUnit);
        return units;
    }
};

TEST(AdsAdmobMy, TheWaterfallTakesTheInHouseIdsThenTheDefaultAndAnswersOneFailureASecondAfterTheLast) {
    Rig rig([](engine::AdNetwork& n) { n.SetDefaultScript(NoFill()); });
    // The piece "x" is not in the id form and is dropped, and the default D is added at the end:
    // U1, U2 and D make the three entries.
    rig.facade->currConfig.stepFloorECPMFull = U1 + ";x;" + U2;
    rig.admob->checkFloorInitRemote();
    ASSERT_EQ(rig.admob->listFullEcpm.list.size(), 3u);

    States heard;
    rig.admob->loadFull([&](AD_State s) { heard.push_back(s); });
    rig.world.RunFor(1.4);  // U1, U2 and D each fail after half a second
    EXPECT_TRUE(heard.empty());
    // The three loads end at 0.5, 1.0 and 1.5 s, which puts the answer near 2.5 s; the checks at
    // 2.3 s and 2.7 s stand on either side of it.
    rig.world.RunFor(0.9);
    EXPECT_TRUE(heard.empty()) << "the failure waits a second after the last step";
    rig.world.RunFor(0.4);
    EXPECT_EQ(heard, States{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(rig.Asked(AdFormat::Interstitial), (std::vector<std::string>{U1, U2, D}));
    rig.world.RunFor(3);
    EXPECT_EQ(heard.size(), 1u);
}

// The step that loaded decides the priority: with idxHighPriorityFull 0 only step 0 is high.
TEST(AdsAdmobMy, OnlyAnAdOfAHighPriorityStepReportsTwoAndSurvivesAClear) {
    struct Case {
        const char* name;
        bool firstFills;
        int loaded;
        bool keptByClear;
    };
    const Case cases[] = {{"step 0 loaded", true, 2, true}, {"step 1 loaded", false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig([&](engine::AdNetwork& n) {
            if (!c.firstFills) n.SetScript(U1, NoFill());
        });
        rig.facade->currConfig.stepFloorECPMFull = U1 + ";" + U2;
        rig.facade->currConfig.idxHighPriorityFull = 0;
        rig.admob->checkFloorInitRemote();
        States heard;
        rig.admob->loadFull([&](AD_State s) { heard.push_back(s); });
        // U1 fills at 0.5 s in the first case; in the second it fails then and U2 fills at 1.0 s,
        // so 1.2 s covers both.
        rig.world.RunFor(1.2);
        EXPECT_EQ(heard, States{AD_State::AD_LOAD_OK});
        EXPECT_EQ(rig.admob->getFullLoaded(), c.loaded);
        // A second request while loaded keeps the ad and waits for the next result.
        States later;
        rig.admob->loadFull([&](AD_State s) { later.push_back(s); });
        EXPECT_TRUE(later.empty());
        rig.admob->clearCurrFull();
        EXPECT_EQ(rig.admob->getFullLoaded() > 0, c.keptByClear);
    }
}

TEST(AdsAdmobMy, ARewardedAdEndsWithItsRewardStateThenTheClose) {
    struct Case {
        const char* name;
        double rewardAfter;
        States want;
    };
    // The ad closes after 3 s: a reward due at 1 s has been earned by then, one due at 10 s has
    // not, and that failure is reported before the close.
    const Case cases[] = {
        {"rewarded before the close", 1, {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
        {"closed too early", 10, {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig([&](engine::AdNetwork& n) {
            engine::AdUnitScript s;
            s.loadLatency = 0.5;
            s.closeAfter = 3;
            s.rewardAfter = c.rewardAfter;
            n.SetDefaultScript(s);
        });
        rig.admob->loadGift(nullptr);
        rig.world.RunFor(3);  // the whole waterfall of the default profile fills at its first step
        ASSERT_GT(rig.admob->getGiftLoaded(), 0);
        States heard;
        ASSERT_TRUE(rig.admob->showGift([&](AD_State s) { heard.push_back(s); }));
        // Runs past the close at 3 s, which in both cases must be the last state heard.
        rig.world.RunFor(4);
        EXPECT_EQ(heard, c.want);
        EXPECT_EQ(rig.admob->getGiftLoaded(), 0);
    }
}

// Ids from the services or the store count only in the in-house form, and are never logged.
TEST(AdsAdmobMy, AnIdOverrideCountsOnlyInTheNetworksForm) {
    struct Case {
        const char* name;
        std::string id;
        bool taken;
    };
    const Case cases[] = {
        {"too short", "abc", false},
        {"another network's", "a1b2c3d4e5f60718", false},
        {"no unit number", "ca-app-pub-1111111111111111/", false},
        {"a path in it", "ca-app-pub-1111/../2222", false},
        {"the in-house form", U3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Rig rig;
        rig.admob->setFullId(c.id);
        EXPECT_EQ(rig.admob->getFullId(), c.taken ? c.id : D);
        // A taken id is also stored, while a refused one leaves no key behind.
        EXPECT_EQ(Settings::HasKey("mem_df0_full_id"), c.taken);
        rig.admob->setGiftId(c.id);
        EXPECT_EQ(rig.admob->getGiftId(), c.taken ? c.id : G);
        EXPECT_EQ(rig.admob->getFullId(), c.taken ? c.id : D) << "a rewarded id never changes the interstitial's";
        // "abc" is left out of the log check because so short a text could turn up in an unrelated
        // line.
        if (c.id.size() > 3) {
            EXPECT_FALSE(log.Contains(c.id));
        }
    }
    // A stored override that is not in the form is ignored at the next start.
    engine::World world;
    // Stored before the component is made, so its start-up meets the bad text and has to fall back
    // to D.
    Settings::SetString("mem_df0_full_id", "not-an-id-at-all");
    engine::GameObject& o = engine::GameObject::Create("Ads");
    auto& admob = o.AddComponentWith<AdsAdmobMy>([](AdsAdmobMy& a) { a.android_full_id = D; });
    EXPECT_EQ(admob.getFullId(), D);
}

TEST(AdsAdmobMy, ARemoteTextRebuildsOnlyTheListsItChanges) {
    Rig rig;
    ObjectAdsCf& cf = rig.facade->currConfig;
    cf.stepFloorECPMFull = U1 + ";" + U2;
    rig.admob->checkFloorInitRemote();
    EXPECT_TRUE(rig.admob->fullisnew);
    rig.admob->checkFloorInitRemote();
    EXPECT_FALSE(rig.admob->fullisnew) << "nothing new";
    cf.stepFloorECPMFull = U1 + ";" + U2 + ";" + U3;
    rig.admob->checkFloorInitRemote();
    EXPECT_TRUE(rig.admob->fullisnew);
    // U1, U2 and U3 plus the default D, which is counted in the list although the text does not
    // name it.
    EXPECT_EQ(rig.admob->listFullEcpm.list.size(), 4u);
    // A piece not of the in-house form is never taken, so it is new at every refresh.
    cf.stepFloorECPMGift = U1 + ";zz";
    rig.admob->checkFloorInitRemote();
    EXPECT_TRUE(rig.admob->giftisnew);
    rig.admob->checkFloorInitRemote();
    EXPECT_TRUE(rig.admob->giftisnew);
    EXPECT_EQ(rig.admob->listGiftEcpm.list.size(), 2u);
}

// A load failure after a remote text brought a new id starts the waterfall again from its top.
TEST(AdsAdmobMy, AFailureAfterARemoteTextAddsAnIdRestartsAtTheFirstStep) {
    struct Case {
        const char* name;
        std::string textMeanwhile;
        std::vector<std::string> asked;
    };
    // Both texts start with the ids already tried, so the difference is U3 alone: with it the
    // third load goes back to U1 instead of on to D.
    const Case cases[] = {
        {"the same text", U1 + ";" + U2, {U1, U2, D}},
        {"an id added", U1 + ";" + U2 + ";" + U3, {U1, U2, U1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig([](engine::AdNetwork& n) { n.SetDefaultScript(NoFill()); });
        rig.facade->currConfig.stepFloorECPMFull = U1 + ";" + U2;
        rig.admob->checkFloorInitRemote();
        rig.admob->loadFull(nullptr);
        rig.world.RunFor(0.7);  // U1 has failed, U2 is loading
        // The text changes while U2 is still loading, so it is U2's failure at 1.0 s that finds
        // the new list.
        rig.facade->currConfig.stepFloorECPMFull = c.textMeanwhile;
        rig.admob->checkFloorInitRemote();
        // At 1.6 s the loads that ended at 0.5, 1.0 and 1.5 s are in the history and a fourth, due
        // at 2.0 s, is not, hence three ids in each case.
        rig.world.RunFor(0.9);
        EXPECT_EQ(rig.Asked(AdFormat::Interstitial), c.asked);
    }
}

TEST(AdsAdmobMy, BannerTextsGiveGroupsWithTheDefaultIdInTheFirst) {
    Rig rig;
    ObjectAdsCf& cf = rig.facade->currConfig;
    // "#" parts the groups and ";" the ids within one: the first group is U1, U2 and the default
    // D, the second U3 alone.
    cf.stepFloorGrECPMBanner = U1 + ";" + U2 + "#" + U3;
    cf.stepFloorGrECPMBannerRect = "";
    rig.admob->bannerId = D;
    rig.admob->checkFloorInitRemote();
    ASSERT_EQ(rig.admob->listBannerGroup.list.size(), 2u);
    EXPECT_EQ(rig.admob->listBannerGroup.list[0].list.size(), 3u);
    EXPECT_EQ(rig.admob->listBannerGroup.list[0].list.back().adsid, D);
    EXPECT_EQ(rig.admob->listBannerGroup.list[1].list.size(), 1u);
    EXPECT_TRUE(rig.admob->listBannerRectGroup.list.empty());
}

// The networks the game does not carry answer every load at once with a failure and never show.
TEST(AdsNoFill, EveryNetworkWithoutALibraryRefusesAtOnce) {
    engine::World world;
    engine::GameObject& o = engine::GameObject::Create("Ads");
    // The order matters: the AdsToponMe is picked out by its index at the end of the test, so a
    // network added before it would make that cast wrong.
    std::vector<AdsBase*> all = {&o.AddComponent<AdsFB>(),       &o.AddComponent<AdsVideoNet>(),
                                 &o.AddComponent<AdsIron>(),     &o.AddComponent<AdsMoPub>(),
                                 &o.AddComponent<AdsToponMe>(),  &o.AddComponent<AdsAdmob>(),
                                 &o.AddComponent<AdsMyTarget>(), &o.AddComponent<AdsMyYandex>()};
    for (AdsBase* a : all) {
        SCOPED_TRACE(a->getname());
        States heard;
        a->loadFull([&](AD_State s) { heard.push_back(s); });
        a->loadGift([&](AD_State s) { heard.push_back(s); });
        EXPECT_EQ(heard, (States{AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL}));
        EXPECT_FALSE(a->showFull([&](AD_State s) { heard.push_back(s); }));
        EXPECT_FALSE(a->showGift([&](AD_State s) { heard.push_back(s); }));
        // A refused show answers by its return value alone; the callback hears nothing more.
        EXPECT_EQ(heard.size(), 2u);
        a->InitAds();
        // The facade puts enabled networks in its show lists, so one without a library has to stay
        // disabled even after InitAds.
        EXPECT_FALSE(a->isEnable);
    }
    EXPECT_FALSE(static_cast<AdsToponMe*>(all[4])->showSplashAds());
}

}  // namespace
}  // namespace game::ads
