#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_process_cb.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/platform/attribution_service.h"
#include "engine/settings/settings.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "services/api/log_event_api.h"
#include "services/sdk/sdk_manager.h"

namespace game::ads {
namespace {

using engine::Settings;
using States = std::vector<AD_State>;

// A network the test plays: what it holds loaded, whether its loads fill, and every load it
// was asked for by a turn (with a callback), in order, into the shared record.
class Net : public AdsBase {
public:
    using AdsBase::AdsBase;
    std::string getname() const override { return "net" + std::to_string(adsType); }
    void loadFull(AdCallBack cb) override { answerLoad(std::move(cb), isFullLoaded); }
    void loadGift(AdCallBack cb) override { answerLoad(std::move(cb), isGiftLoaded); }
    bool showFull(AdCallBack cb) override { return show(std::move(cb), isFullLoaded); }
    bool showGift(AdCallBack cb) override { return show(std::move(cb), isGiftLoaded); }
    int getFullLoaded() const override { return isFullLoaded ? fullLevel : 0; }
    // Plays the network's side of the running show. The callback is kept after use, so a test can
    // send several states, or a late one after the end; before the first show it does nothing.
    void Report(AD_State s) {
        if (shown) shown(s);
    }

    std::vector<int>* asked = nullptr;
    bool fills = false;
    bool showWorks = true;
    // What getFullLoaded answers while an ad is held; 2 stands for an ad of high priority.
    int fullLevel = 1;
    AdCallBack shown;
    int shows = 0;

protected:
    void AdsAwake() override { isEnable = true; }

private:
    void answerLoad(AdCallBack cb, bool& loaded) {
        // A load without a callback is not part of a turn: it is neither recorded nor answered and
        // changes nothing.
        if (!cb) return;
        if (asked) asked->push_back(adsType);
        // Marked loaded before the answer goes out, so a caller that shows the ad from its
        // callback finds it ready. With fills false an ad already held stays held.
        if (fills) loaded = true;
        cb(fills ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
    }
    bool show(AdCallBack cb, bool& loaded) {
        if (!loaded || !showWorks) return false;
        loaded = false;
        shown = std::move(cb);
        ++shows;
        return true;
    }
};

// The facade with networks of types 6, 0 (the official placeholder beside it), 10 and 8, the
// queue, and a services manager that counts this as the first launch, with the waiting screen.
struct Scene {
    engine::World world;
    AdsHelper* facade = nullptr;
    Net* max = nullptr;
    Net* admob = nullptr;
    Net* lower = nullptr;
    Net* target = nullptr;
    services::SDKManager* sdk = nullptr;
    std::vector<int> asked;

    // prepare runs before the first update, which starts the facade.
    explicit Scene(void (*prepare)(Scene&) = nullptr) {
        // The second of the two children serves as the waiting screen, so the order in which they
        // are attached matters.
        engine::GameObject& popup = engine::GameObject::Create("PopupShowFirstAds");
        for (const char* name : {"First", "Wait"})
            engine::GameObject::Create(name).GetTransform().SetParent(&popup.GetTransform(), false);
        popup.SetActive(false);
        sdk = &engine::GameObject::Create("Sdk").AddComponentWith<services::SDKManager>(
            [&](services::SDKManager& m) { m.PopupShowFirstAds.Reset(&popup); });
        // Replaces the count the manager made at its creation, so the scene stands at launch 1; a
        // count of 0 would make the interstitial gate refuse.
        sdk->counSessionGame = 1;
        engine::GameObject& o = engine::GameObject::Create("Ads");
        o.AddComponent<AdsProcessCB>();
        max = &o.AddComponentWith<Net>([](Net& n) { n.adsType = 6; });
        admob = &o.AddComponentWith<Net>([](Net& n) { n.adsType = 0; });
        lower = &o.AddComponentWith<Net>([](Net& n) { n.adsType = 10; });
        target = &o.AddComponentWith<Net>([](Net& n) { n.adsType = 8; });
        // Fills the facade's official slot only; the tests expect type 99 in none of the lists.
        auto& official = o.AddComponentWith<Net>([](Net& n) { n.adsType = 99; });
        for (Net* n : {max, admob, lower, target}) n->asked = &asked;
        facade = &o.AddComponentWith<AdsHelper>([&](AdsHelper& h) {
            h.adsApplovinMax = max;
            h.adsAdmob = &official;
            h.adsAdmobMy = admob;
            h.adsAdmobMyLower = lower;
            h.adsMyTarget = target;
            h.isFullLoadStart = h.isGiftLoadStart = false;
        });
        if (prepare) prepare(*this);
        world.Step();
    }

    // An ordinary request without the waiting screen. heard has to outlive the show, since the
    // callback keeps the bare pointer and writes through it at each Report.
    bool Full(int level, const std::string& where, States* heard = nullptr, bool isSplash = false,
              bool checkDelta = true) {
        return facade->showFull(
            isSplash, level, false, false, where, false, true,
            [heard](AD_State s) {
                if (heard) heard->push_back(s);
            },
            checkDelta);
    }
};

// With types 6, 0, 10 and 8 enabled, the default lists come out as 6 for the interstitial circle,
// 0 and 10 for its re-try list, and 0 for the rewarded re-try list; type 8 is in none of the
// three.
TEST(AdsHelper, TheListsAreTheFixedCirclesOfTheEnabledNetworks) {
    Scene s;
    ASSERT_EQ(s.facade->listStepShowFullCircle.size(), 1u);
    EXPECT_EQ(s.facade->listStepShowFullCircle[0].Get(), s.max);
    ASSERT_EQ(s.facade->listStepShowFullRe.size(), 2u);
    EXPECT_EQ(s.facade->listStepShowFullRe[1].Get(), s.lower);
    ASSERT_EQ(s.facade->listStepShowGiftRe.size(), 1u);
    EXPECT_EQ(s.facade->listStepShowGiftRe[0].Get(), s.admob);
}

TEST(AdsHelper, ALoadTurnWalksTheCircleThenTheReTryListAndFailsOnce) {
    Scene s;
    States heard;
    s.facade->loadFull4ThisTurn(false, 5, false, [&](AD_State st) { heard.push_back(st); });
    // No network fills, so the turn runs through 6 from the circle and then 0 and 10 from the
    // re-try list, and the three failures reach the caller as one.
    EXPECT_EQ(s.asked, (std::vector<int>{6, 0, 10}));
    EXPECT_EQ(heard, States{AD_State::AD_LOAD_FAIL});

    s.asked.clear();
    heard.clear();
    s.admob->fills = true;
    s.facade->loadGift4ThisTurn(5, [&](AD_State st) { heard.push_back(st); });
    EXPECT_EQ(s.asked, (std::vector<int>{6, 0}));
    EXPECT_EQ(heard, States{AD_State::AD_LOAD_OK});
}

TEST(AdsHelper, InterstitialGatesRefuseUntilEveryOnePasses) {
    struct Case {
        const char* name;
        void (*set)(Scene&);
        int level;
        bool shows;
        bool loads;  // a refused request starts a load turn
    };
    // Each case after the first closes a single gate. Allowances count down, so 0 means none left.
    // Among these refusals, only the one for too short a time since the last ad starts a load
    // turn.
    const Case cases[] = {
        {"all gates open", [](Scene&) {}, 1, true, false},
        {"first launch not counted yet", [](Scene& s) { s.sdk->counSessionGame = 0; }, 1, false, false},
        {"below the first level", [](Scene& s) { s.facade->currConfig.fullLevelStart = 3; }, 2, false, false},
        {"too soon after the first launch", [](Scene& s) { s.facade->currConfig.fullTimeStart = 60000; }, 1, false,
         false},
        {"today's allowance used up", [](Scene& s) { s.facade->countFullShowOfDay = 0; }, 1, false, false},
        {"too soon after the last one", [](Scene& s) { s.facade->tFullShow = AdsHelper::NowMs() - 10000; }, 1, false,
         true},
        {"switched off by the mask", [](Scene& s) { s.facade->currConfig.maskAdsStatus = 13; }, 1, false, false},
        {"inside the ad-free window", [](Scene& s) { s.facade->setStartTimeNoAds(); }, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.max->isFullLoaded = true;
        c.set(s);
        States heard;
        EXPECT_EQ(s.Full(c.level, "level_end", &heard), c.shows);
        EXPECT_EQ(!heard.empty(), false) << "the callback hears only the network";
        EXPECT_EQ(!s.asked.empty(), c.loads);
    }
}

TEST(AdsHelper, ARequestCountNeedsThatManyRequestsAfterAShow) {
    Scene s;
    s.facade->currConfig.fullDefaultNumover = 3;
    s.facade->fullDeltalTimeCurr = 0;
    s.max->isFullLoaded = true;
    ASSERT_TRUE(s.Full(5, "a"));  // the first request of a run always passes the count
    // The show has to end and a new ad has to be loaded first, or the next requests would be
    // refused for those reasons instead of the count.
    s.max->Report(AD_State::AD_CLOSE);
    s.max->isFullLoaded = true;
    // With a count of 3 the requests b and c are the first and second since the show and are
    // refused; d is the third and passes.
    EXPECT_FALSE(s.Full(5, "b"));
    EXPECT_FALSE(s.Full(5, "c"));
    EXPECT_TRUE(s.Full(5, "d"));
    // A level interval replaces the count.
    s.max->Report(AD_State::AD_CLOSE);
    s.max->isFullLoaded = true;
    // For level 5 this text lets the first request after a show through, where the default count
    // of 3 would have refused it.
    s.facade->currConfig.parserIntervalnumoverfull("1,10,1");
    EXPECT_TRUE(s.Full(5, "e"));
}

TEST(AdsHelper, ASplashNeedsOnlyFiveSecondsSinceTheLastInterstitial) {
    Scene s;
    s.sdk->counSessionGame = 0;
    s.facade->countFullShowOfDay = 0;
    s.max->isFullLoaded = true;
    s.facade->tFullShow = AdsHelper::NowMs() - 4000;
    EXPECT_FALSE(s.Full(0, "OpenAds", nullptr, true));
    s.facade->tFullShow = AdsHelper::NowMs() - 6000;
    EXPECT_TRUE(s.Full(0, "OpenAds", nullptr, true));
}

TEST(AdsHelper, TheStartGameInterstitialHoldsItsCallerUntilItCloses) {
    Scene s;
    s.max->isFullLoaded = true;
    States heard;
    ASSERT_TRUE(s.facade->showFull(
        false, 1, false, false, "start_game", true, false, [&](AD_State st) { heard.push_back(st); }, true));
    // The flag is up from the accepted request, before the network has reported that the ad
    // opened.
    EXPECT_TRUE(s.facade->isAdsShowing);
    s.max->Report(AD_State::AD_SHOW);
    s.max->Report(AD_State::AD_CLOSE);
    EXPECT_EQ(heard, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    EXPECT_FALSE(s.facade->isAdsShowing);
    EXPECT_EQ(Settings::GetInt("count_full_4_point"), 1);
    // A day's allowance starts at 200 and is counted down, so one show leaves 199 in the store.
    EXPECT_EQ(Settings::GetInt("mem_ads_count_showFull"), 199);
    const AdPlacementCount& count = s.facade->PlacementCounts().at("full:start_game");
    EXPECT_EQ(count.requests, 1);
    EXPECT_EQ(count.shows, 1);
    EXPECT_EQ(count.failures, 0);
}

TEST(AdsHelper, AHighPriorityAdCountsOnlyWhenItsShowStarts) {
    struct Case {
        const char* name;
        bool highShows;
    };
    for (const Case& c : {Case{"the high ad shows", true}, Case{"the high ad refuses", false}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        // These settings put the level 2 ad of type 0 ahead of the circle, where type 6 would come
        // first. When it refuses, the request falls through to type 6.
        s.facade->statusLogicIron = 1;
        s.admob->isFullLoaded = true;
        s.admob->fullLevel = 2;
        s.admob->showWorks = c.highShows;
        s.max->isFullLoaded = true;
        EXPECT_TRUE(s.Full(1, "a"));
        EXPECT_EQ(s.admob->shows, c.highShows ? 1 : 0);
        EXPECT_EQ(s.max->shows, c.highShows ? 0 : 1);
        // The refused attempt must not take from the allowance: 200 - 1 is 199 whether one network
        // was tried or two.
        EXPECT_EQ(Settings::GetInt("mem_ads_count_showFull"), 199) << "one show counted";
    }
}

TEST(AdsHelper, RewardedRequestsAnswerWhyTheyWereRefused) {
    struct Case {
        const char* name;
        void (*set)(Scene&);
        int answer;
        bool loads;
    };
    // 0 means the show was accepted. -1 covers both the waiting time and the allowance, -2 no
    // loaded ad, -3 another ad on screen and -4 the switch; a load turn follows just for too short
    // a wait and for no loaded ad.
    const Case cases[] = {
        {"shown", [](Scene&) {}, 0, false},
        {"switched off", [](Scene& s) { s.facade->currConfig.maskAdsStatus = 11; }, -4, false},
        {"another ad showing",
         [](Scene& s) {
             s.facade->isAdsShowing = true;
             s.facade->tShowAdsCheckContinue = AdsHelper::NowMs();
         },
         -3, false},
        {"a stuck showing flag lapses after 30 s",
         [](Scene& s) {
             // The flag counts for 30 s from tShowAdsCheckContinue; at 31 s it no longer blocks,
             // so an ad that lost its end can't shut out later ones.
             s.facade->isAdsShowing = true;
             s.facade->tShowAdsCheckContinue = AdsHelper::NowMs() - 31000;
         },
         0, false},
        {"too soon", [](Scene& s) { s.facade->tGiftShow = AdsHelper::NowMs() - 4000; }, -1, true},
        {"allowance used up", [](Scene& s) { s.facade->countGiftShowOfDay = 0; }, -1, false},
        {"nothing loaded", [](Scene& s) { s.max->isGiftLoaded = false; }, -2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.max->isGiftLoaded = true;
        c.set(s);
        bool called = false;
        EXPECT_EQ(s.facade->showGift(3, "free_ammo", [&](AD_State) { called = true; }), c.answer);
        EXPECT_FALSE(called);
        EXPECT_EQ(!s.asked.empty(), c.loads);
        EXPECT_EQ(s.facade->PlacementCounts().at("gift:free_ammo").failures, c.answer == 0 ? 0 : 1);
    }
}

TEST(AdsHelper, EveryRewardedStateReachesTheCallerInTheNetworksOrder) {
    Scene s;
    s.max->isGiftLoaded = true;
    States heard;
    ASSERT_EQ(s.facade->showGift(3, "x", [&](AD_State st) { heard.push_back(st); }), 0);
    s.max->Report(AD_State::AD_SHOW);
    // The close frees the facade for the next ad, but the caller's callback has to live on for a
    // reward that comes after it.
    s.max->Report(AD_State::AD_CLOSE);
    s.max->Report(AD_State::AD_REWARD_OK);  // a close before the reward is allowed
    EXPECT_EQ(heard, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE, AD_State::AD_REWARD_OK}));
    EXPECT_FALSE(s.facade->isAdsShowing);
    EXPECT_EQ(s.facade->PlacementCounts().at("gift:x").rewards, 1);
}

// Paused play must not wait for ever for an ad that never reports its end.
TEST(AdsHelper, AShowWithNoEndInAMinuteOfRealTimeEndsOnceAsAFailedShow) {
    for (bool gift : {true, false}) {
        SCOPED_TRACE(gift ? "rewarded" : "interstitial");
        Scene s;
        s.max->isGiftLoaded = s.max->isFullLoaded = true;
        States heard;
        auto note = [&](AD_State st) { heard.push_back(st); };
        if (gift)
            ASSERT_EQ(s.facade->showGift(3, "x", note), 0);
        else
            ASSERT_TRUE(s.facade->showFull(false, 1, false, false, "x", false, false, note, true));
        // The scale of 0 plays a paused game. The limit has to run on real time, as scaled time
        // would stand still and the show would never end.
        engine::Time::SetTimeScale(0);
        s.world.RunFor(59);
        EXPECT_TRUE(heard.empty());
        EXPECT_TRUE(s.facade->isAdsShowing);
        s.world.RunFor(1.5);
        EXPECT_EQ(heard, States{AD_State::AD_SHOW_FAIL});
        EXPECT_FALSE(s.facade->isAdsShowing);
        s.max->Report(AD_State::AD_CLOSE);
        EXPECT_EQ(heard.size(), 1u) << "a late end of the abandoned show is dropped";
        engine::Time::SetTimeScale(1);
    }
}

TEST(AdsHelper, StartUpKeepsTheFirstLaunchTimeAndTheDailyAllowances) {
    engine::World world;
    // Stored in seconds, because the time in milliseconds would not fit the 32-bit setting; the
    // facade turns it back to milliseconds, hence the factor 1000 below.
    const int64_t firstLaunch = AdsHelper::NowMs() / 1000 - 3600;
    Settings::SetInt("mem_topen_game", static_cast<int32_t>(firstLaunch));
    // A stored 0 is a used-up allowance and must be kept, not taken for a missing value and filled
    // up to 200.
    Settings::SetInt("mem_ads_count_showFull", 0);
    Settings::SetInt("mem_ads_count_showGift", 7);
    // Today has been seen before, so the services' start-up finds no new day.
    const engine::DateTime today = engine::Clock::Now();
    Settings::SetInt("mem_day_4new", today.Day());
    Settings::SetInt("mem_month_4new", today.Month());
    Settings::SetInt("mem_year_4new", today.Year());
    auto& sdk = engine::GameObject::Create("Sdk").AddComponent<services::SDKManager>();
    engine::GameObject& o = engine::GameObject::Create("Ads");
    o.AddComponent<AdsProcessCB>();
    auto& facade = o.AddComponent<AdsHelper>();
    world.Step();
    EXPECT_EQ(facade.timeOpenGame, firstLaunch * 1000);
    EXPECT_EQ(facade.countFullShowOfDay, 0);
    EXPECT_EQ(facade.countGiftShowOfDay, 7);
    // The first launch of a new day gives the allowances back.
    sdk.flagNewDay = true;
    facade.checkTotalShowGiftFull();
    EXPECT_EQ(facade.countFullShowOfDay, 200);
    EXPECT_EQ(Settings::GetInt("mem_ads_count_showGift"), 200);
}

TEST(AdsHelper, ASpecialConditionSetsTheIntervalForItsLaunches) {
    struct Case {
        int launch;
        int32_t interval;
    };
    // The condition runs from launch 0 up to but not including 3: launches 1 and 2 get its 60000,
    // launch 3 the ordinary 30000.
    for (const Case& c : {Case{1, 60000}, Case{2, 60000}, Case{3, 30000}}) {
        SCOPED_TRACE(c.launch);
        Scene s;
        s.sdk->counSessionGame = c.launch;
        s.facade->currConfig.parSerSpecial(
            engine::Json::parse(R"({"type": 0, "data": [{"start": 0, "end": 3, "delta": 60000}]})"));
        s.facade->checkSpecialCon(true);
        EXPECT_EQ(s.facade->fullDeltalTimeCurr, c.interval);
    }
}

TEST(AdsHelper, RemotePlacementsReplaceTheirFlagsOnlyWhenTheWholeTextIsUsable) {
    struct Case {
        const char* name;
        const char* data;
        int home;
        int shop;
    };
    // home starts at 1 and shop has no entry, so 1 and -1 mean that the text was refused whole. In
    // the last case shop's 3 is usable by itself and is still not taken, because home's flag is
    // bad.
    const Case cases[] = {
        {"placements to integers", R"({"home":0,"shop":2})", 0, 2},
        {"too short a text", "{}", 1, -1},
        {"no JSON", "{home:0}", 1, -1},
        {"not an object", "[1,2,3,4]", 1, -1},
        {"a flag that is no integer", R"({"shop":3,"home":"off"})", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.facade->listCfCollapse["home"] = 1;
        s.facade->parserConfigCollapse(c.data);
        EXPECT_EQ(s.facade->getCfCollapsePlacement("home", -1), c.home);
        const auto shop = s.facade->listCfCollapse.find("shop");
        EXPECT_EQ(shop == s.facade->listCfCollapse.end() ? -1 : shop->second, c.shop);
    }
}

TEST(AdsHelper, ALoadTurnStartsAtTheShowPointerAndWalksItsListsInOrder) {
    struct Case {
        const char* name;
        int startAt;
        std::vector<int> asked;
    };
    const Case cases[] = {
        {"from the start", 0, {6, 8, 0, 10}},
        {"from the second", 1, {8, 6, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // The default circle holds one network, which leaves the pointer no other place to start;
        // with two, a start at 1 asks 8 and wraps round to 6 before the re-try list's 0 and 10.
        s.facade->listStepShowFullCircle = {s.max, s.target};
        s.facade->idxFullShowCircle = c.startAt;
        States heard;
        s.facade->loadFull4ThisTurn(false, 5, false, [&](AD_State st) { heard.push_back(st); });
        EXPECT_EQ(s.asked, c.asked);
        EXPECT_EQ(heard, States{AD_State::AD_LOAD_FAIL});
    }
}

TEST(AdsHelper, ACircleOfDisabledNetworksTakesEveryEnabledOneInRegistrationOrder) {
    Scene s;
    // Type 6 was the circle's single member; with it off the circle would be empty, and the
    // rebuild falls back to the other enabled networks 0, 10 and 8.
    s.max->isEnable = false;
    s.facade->initListFull();
    std::vector<int> circle;
    for (const auto& a : s.facade->listStepShowFullCircle) circle.push_back(a->adsType);
    EXPECT_EQ(circle, (std::vector<int>{0, 10, 8}));
    EXPECT_EQ(s.facade->listStepShowFullRe.size(), 2u) << "the re-try list has no fallback";
}

TEST(AdsHelper, ExcludedNetworksAreSkippedInTheCircleButNotInTheReTryList) {
    struct Case {
        const char* name;
        std::vector<int32_t> excluded;
        int32_t maxSubNetwork;
        bool targetLoaded;
        int shownType;
    };
    // An ad of type 6 is judged by its sub-network: with 6 excluded it is passed over when the
    // sub-network is 6 too but shows when it is 3. In the last case the circle has nothing left,
    // and type 0 shows from the re-try list although it is excluded as well.
    const Case cases[] = {
        {"nothing excluded", {}, 6, true, 6},
        {"an excluded network is passed over", {6}, 6, true, 8},
        {"a MAX ad of a sub-network not excluded still shows", {6}, 3, true, 6},
        {"the re-try list ignores the exclusion", {0, 6, 8}, 6, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.facade->listStepShowFullCircle = {s.max, s.target};
        s.facade->currConfig.fullExcluseShowRunning = c.excluded;
        s.max->isFullLoaded = s.admob->isFullLoaded = true;
        s.max->adsFullSubType = c.maxSubNetwork;
        s.target->isFullLoaded = c.targetLoaded;
        ASSERT_TRUE(s.facade->showFull(false, 1, false, true, "play", false, false, nullptr, true));
        const Net* shown = s.max->shows > 0 ? s.max : s.target->shows > 0 ? s.target : s.admob;
        EXPECT_EQ(shown->adsType, c.shownType);
        // Also guards the pick above, which names type 0 when neither of the other two has shown.
        EXPECT_EQ(s.max->shows + s.target->shows + s.admob->shows, 1);
    }
}

TEST(AdsHelper, TheAdsShownEverAreCountedToAnalyticsAndSomeCountsToAttribution) {
    struct Case {
        int32_t shownBefore;
        const char* event;
        bool attributed;
    };
    // The event carries the new total in three digits: 2 before gives 003. Of the totals tried, 3,
    // 10, 15 and 20 go on to attribution, 7 and 11 do not.
    const Case cases[] = {
        {2, "show_ads_total_003", true},   {6, "show_ads_total_007", false}, {9, "show_ads_total_010", true},
        {10, "show_ads_total_011", false}, {14, "show_ads_total_015", true}, {19, "show_ads_total_020", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Scene s;
        engine::LogCapture log;
        s.facade->countTotalShowAds = c.shownBefore;
        s.max->isGiftLoaded = true;
        ASSERT_EQ(s.facade->showGift(3, "x", nullptr), 0);
        EXPECT_TRUE(log.Contains(c.event));
        EXPECT_EQ(Settings::GetInt("mem_count_to_show"), c.shownBefore + 1);
        const auto& sent = engine::AttributionService::Current().Events();
        EXPECT_EQ(sent.size(), c.attributed ? 1u : 0u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].first, c.event);
        }
    }
}

TEST(AdsHelper, PointsOfShownAdsLogTheirStepOnce) {
    struct Case {
        const char* name;
        bool nextIsGift;
        const char* logged;  // null when no point event is due
    };
    // 4 interstitials and 2 rewarded ads (14 points) before the first ad of each case.
    const Case cases[] = {
        {"a rewarded ad then an interstitial", false, nullptr},
        {"two rewarded ads", true, "SR_020"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // An interstitial is worth 2 points and a rewarded ad 3: 4 * 2 + 2 * 3 = 14. The first ad
        // makes 17, which logs step 15. A second rewarded ad makes 20 and logs that step; an
        // interstitial makes 19, still in step 15, and logs nothing.
        Settings::SetInt("count_full_4_point", 4);
        Settings::SetInt("count_gift_4_point", 2);
        s.facade->currConfig.giftDeltatime = 0;
        s.facade->fullDeltalTimeCurr = 0;
        s.max->isGiftLoaded = true;
        engine::LogCapture log;
        ASSERT_EQ(s.facade->showGift(3, "x", nullptr), 0);  // 17 points
        EXPECT_TRUE(log.Contains("SR_015"));
        EXPECT_EQ(Settings::GetInt("point_last_log_vipads"), 15);
        s.max->Report(AD_State::AD_CLOSE);
        log.Clear();
        s.max->isGiftLoaded = s.max->isFullLoaded = true;
        if (c.nextIsGift)
            ASSERT_EQ(s.facade->showGift(3, "x", nullptr), 0);  // 20 points
        else
            ASSERT_TRUE(s.Full(1, "y"));  // 19 points
        EXPECT_FALSE(log.Contains("SR_015"));
        EXPECT_EQ(log.Contains("SR_020"), c.logged != nullptr);
    }
}

TEST(AdsHelper, TheAdFreeWindowLastsTwoHundredAndFortyMinutes) {
    struct Case {
        int32_t minutesAgo;
        bool inside;
    };
    // The edge belongs to the window: 240 whole minutes are still inside, 241 are not. The start
    // is kept in minutes, hence the division of the milliseconds by 60000.
    for (const Case& c : {Case{0, true}, Case{240, true}, Case{241, false}}) {
        SCOPED_TRACE(c.minutesAgo);
        Scene s;
        Settings::SetInt("time_start_noads_fi", static_cast<int32_t>(AdsHelper::NowMs() / 60000) - c.minutesAgo);
        EXPECT_EQ(s.facade->isNoAdsTime(), c.inside);
        s.max->isFullLoaded = true;
        EXPECT_EQ(s.Full(1, "a"), !c.inside);
    }
}

TEST(AdsHelper, ANetworksCloseLoadsTheNextAdTwoSecondsLaterWhenTheSceneAsks) {
    struct Case {
        const char* name;
        bool gift;
        bool loadWhenClose;
    };
    const Case cases[] = {
        {"interstitial", false, true},
        {"interstitial, not asked", false, false},
        {"rewarded", true, true},
        {"rewarded, not asked", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.facade->isFullLoadWhenClose = s.facade->isGiftLoadWhenClose = c.loadWhenClose;
        s.facade->levelCurr4Full = s.facade->levelCurr4Gift = 5;
        // The close hook is called straight on the network, without a show, so the load can come
        // from nothing but the hook.
        if (c.gift)
            s.max->onGiftClose();
        else
            s.max->onFullClose();
        // The two checks, at 1.8 s and 2.2 s, stand on either side of the two seconds.
        s.world.RunFor(1.8);
        EXPECT_TRUE(s.asked.empty());
        s.world.RunFor(0.4);
        EXPECT_EQ(s.asked.empty(), !c.loadWhenClose);
        if (c.loadWhenClose && !s.asked.empty()) {
            EXPECT_EQ(s.asked.front(), 6) << "a turn from the circle";
        }
    }
}

TEST(AdsHelper, AShownAdGoesToTheWebEventLog) {
    struct Case {
        const char* name;
        bool gift;
        const char* kind;
    };
    for (const Case& c : {Case{"interstitial", false, "Interstitial"}, Case{"rewarded", true, "Reward"}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.max->isFullLoaded = s.max->isGiftLoaded = true;
        if (c.gift)
            ASSERT_EQ(s.facade->showGift(3, "use_Skill2", nullptr), 0);
        else
            ASSERT_TRUE(s.Full(1, "use_Skill2"));
        const auto& queued = services::LogEventApi::Instance()->listQueueLog;
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].kind, services::MyEventLog::logAd);
        const engine::Json body = engine::Json::parse(queued[0].jsonData);
        EXPECT_EQ(body["typeAd"].get<std::string>(), c.kind);
        EXPECT_EQ(body["where"].get<std::string>(), "use_Skill2");
    }
}

TEST(AdsHelper, TheWaitingScreenCoversAnInterstitialUntilItOpensOrEnds) {
    struct Case {
        const char* name;
        bool isShowLoad;
        AD_State first;
        bool waitingAfter;
    };
    const Case cases[] = {
        {"not asked for", false, AD_State::AD_SHOW, false},
        {"until the ad opens", true, AD_State::AD_SHOW, false},
        {"until the ad fails", true, AD_State::AD_SHOW_FAIL, false},
        {"through a state that is no opening", true, AD_State::AD_LOAD_OK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.max->isFullLoaded = true;
        ASSERT_TRUE(s.facade->showFull(false, 1, false, false, "Next", c.isShowLoad, false, nullptr, true));
        // The screen comes up with the accepted request, before the network reports anything; the
        // flag and the popup's object have to agree at each step.
        EXPECT_EQ(s.sdk->isShowWaitShowfull, c.isShowLoad);
        EXPECT_EQ(s.sdk->PopupShowFirstAds->ActiveSelf(), c.isShowLoad);
        s.max->Report(c.first);
        EXPECT_EQ(s.sdk->isShowWaitShowfull, c.waitingAfter);
        EXPECT_EQ(s.sdk->PopupShowFirstAds->ActiveSelf(), c.waitingAfter);
    }
}

TEST(AdsHelper, TheSecondKindAlwaysShowsTheWaitingScreenUntilItEnds) {
    Scene s;
    // Zero level, count and time open the second kind's gates, so the close of the first ad is
    // enough to start it.
    s.facade->currConfig.full2LevelStart = 0;
    s.facade->currConfig.full2Numover = 0;
    s.facade->currConfig.full2Deltatime = 0;
    s.facade->listStepShowFull2Circle = {s.target};
    s.max->isFullLoaded = s.target->isFullLoaded = true;
    States heard;
    ASSERT_TRUE(s.Full(5, "level_end", &heard));
    s.max->Report(AD_State::AD_CLOSE);
    ASSERT_EQ(s.target->shows, 1) << "the second kind follows at once";
    EXPECT_TRUE(s.sdk->isShowWaitShowfull);
    s.target->Report(AD_State::AD_SHOW);
    EXPECT_TRUE(s.sdk->isShowWaitShowfull) << "the second kind acts only on its end";
    s.target->Report(AD_State::AD_CLOSE);
    EXPECT_FALSE(s.sdk->isShowWaitShowfull);
    EXPECT_EQ(heard, States{AD_State::AD_CLOSE}) << "the first ad's end was held back for the second";
}

TEST(AdsHelper, AHighPriorityInterstitialLogsItsEventBeforeTheTotal) {
    Scene s;
    s.facade->statusLogicIron = 1;
    s.admob->isFullLoaded = true;
    s.admob->fullLevel = 2;
    engine::LogCapture log;
    ASSERT_TRUE(s.Full(1, "a"));
    // Names are matched from the "=" to the end of the message, since "show_ads_total" would
    // otherwise match inside "show_ads_total_001" as well.
    std::vector<std::string> events;
    for (const engine::LogEntry& e : log.Entries())
        for (const char* name : {"show_ads_full_0_high", "show_ads_total", "show_ads_total_001"})
            if (e.message.ends_with(std::string("=") + name)) events.push_back(name);
    EXPECT_EQ(events, (std::vector<std::string>{"show_ads_full_0_high", "show_ads_total", "show_ads_total_001"}));
}

TEST(AdsHelper, ATimedAdFreePeriodAsksForTheOnlineTimeAndRetriesAMinuteApart) {
    struct Case {
        const char* name;
        void (*prepare)(Scene&);
        int tries;
    };
    const Case cases[] = {
        {"none stored", nullptr, 0},
        {"an hour stored", [](Scene&) { Settings::SetInt("ads_remove_inval", 60); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The period has to be stored before the facade starts, which is when it looks for one;
        // hence prepare.
        Scene s(c.prepare);
        s.world.RunFor(0.1);
        EXPECT_EQ(s.facade->countTryCheckRemoveInterval, c.tries > 0 ? 1 : 0);
        // The game has no time server: every try fails, and three more follow a minute apart.
        s.world.RunFor(5 * 61);
        // The tries fall near 0, 60, 120 and 180 s. The run of 305 s goes past 240 s, where a
        // fifth would show, so 4 is the limit and not just the count so far.
        EXPECT_EQ(s.facade->countTryCheckRemoveInterval, c.tries);
        EXPECT_FALSE(s.facade->isRemoveAdsInterval());
    }
}

}  // namespace
}  // namespace game::ads
