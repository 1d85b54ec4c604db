#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_process_cb.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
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
    void Report(AD_State s) {
        if (shown) shown(s);
    }

    std::vector<int>* asked = nullptr;
    bool fills = false;
    bool showWorks = true;
    int fullLevel = 1;
    AdCallBack shown;
    int shows = 0;

protected:
    void AdsAwake() override { isEnable = true; }

private:
    void answerLoad(AdCallBack cb, bool& loaded) {
        if (!cb) return;
        if (asked) asked->push_back(adsType);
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

// The facade with networks of types 6, 0 (the official placeholder beside it) and 10, the
// queue, and a services manager that counts this as the first launch.
struct Scene {
    engine::World world;
    AdsHelper* facade = nullptr;
    Net* max = nullptr;
    Net* admob = nullptr;
    Net* lower = nullptr;
    services::SDKManager* sdk = nullptr;
    std::vector<int> asked;

    Scene() {
        sdk = &engine::GameObject::Create("Sdk").AddComponent<services::SDKManager>();
        sdk->counSessionGame = 1;
        engine::GameObject& o = engine::GameObject::Create("Ads");
        o.AddComponent<AdsProcessCB>();
        max = &o.AddComponentWith<Net>([](Net& n) { n.adsType = 6; });
        admob = &o.AddComponentWith<Net>([](Net& n) { n.adsType = 0; });
        lower = &o.AddComponentWith<Net>([](Net& n) { n.adsType = 10; });
        auto& official = o.AddComponentWith<Net>([](Net& n) { n.adsType = 99; });
        for (Net* n : {max, admob, lower}) n->asked = &asked;
        facade = &o.AddComponentWith<AdsHelper>([&](AdsHelper& h) {
            h.adsApplovinMax = max;
            h.adsAdmob = &official;
            h.adsAdmobMy = admob;
            h.adsAdmobMyLower = lower;
            h.isFullLoadStart = h.isGiftLoadStart = false;
        });
        world.Step();
    }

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
    s.max->Report(AD_State::AD_CLOSE);
    s.max->isFullLoaded = true;
    EXPECT_FALSE(s.Full(5, "b"));
    EXPECT_FALSE(s.Full(5, "c"));
    EXPECT_TRUE(s.Full(5, "d"));
    // A level interval replaces the count.
    s.max->Report(AD_State::AD_CLOSE);
    s.max->isFullLoaded = true;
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
    EXPECT_TRUE(s.facade->isAdsShowing);
    s.max->Report(AD_State::AD_SHOW);
    s.max->Report(AD_State::AD_CLOSE);
    EXPECT_EQ(heard, (States{AD_State::AD_SHOW, AD_State::AD_CLOSE}));
    EXPECT_FALSE(s.facade->isAdsShowing);
    EXPECT_EQ(Settings::GetInt("count_full_4_point"), 1);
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
        s.facade->statusLogicIron = 1;
        s.admob->isFullLoaded = true;
        s.admob->fullLevel = 2;
        s.admob->showWorks = c.highShows;
        s.max->isFullLoaded = true;
        EXPECT_TRUE(s.Full(1, "a"));
        EXPECT_EQ(s.admob->shows, c.highShows ? 1 : 0);
        EXPECT_EQ(s.max->shows, c.highShows ? 0 : 1);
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
    const int64_t firstLaunch = AdsHelper::NowMs() / 1000 - 3600;
    Settings::SetInt("mem_topen_game", static_cast<int32_t>(firstLaunch));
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

}  // namespace
}  // namespace game::ads
