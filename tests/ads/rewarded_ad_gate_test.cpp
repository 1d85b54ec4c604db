/*
 * Checks that play stands still while a rewarded ad is up and runs again however the request ends.
 * Requests enter through RewardedAdGate or straight through the facade's showGift and reach a
 * scripted network, whose Report calls send ad states back to the caller's callbacks. The tests
 * follow the time scale, the returned code and the callbacks. A World must exist before an AdScene
 * is built, because the scene creates its game object there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads/mediation/ads_helper.h"
#include "ads/mediation/rewarded_ad_gate.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "tests/support/scripted_ad_adapter.h"

namespace game::ads {
namespace {

using testing_support::ScriptedAdAdapter;

struct AdScene {
    AdsHelper* facade = nullptr;
    ScriptedAdAdapter* network = nullptr;

    AdScene() {
        engine::GameObject& object = engine::GameObject::Create("Ads");
        // The network is added before the facade, since the setup function below reads the pointer
        // to hand it over.
        network = &object.AddComponent<ScriptedAdAdapter>();
        facade = &object.AddComponentWith<AdsHelper>([this](AdsHelper& a) {
            a.adsApplovinMax = network;
            a.isGiftLoadStart = false;  // only the requests load here
        });
    }
};

TEST(RewardedAdGate, PausesWhileTheAdIsOnScreenAndResumesWhenItEnds) {
    for (AD_State end : {AD_State::AD_CLOSE, AD_State::AD_SHOW_FAIL}) {
        engine::World world;
        AdScene scene;
        int rewards = 0;
        std::vector<AD_State> heard;
        EXPECT_EQ(RewardedAdGate::Request(
                      99, "use_x", [&] { ++rewards; }, [&](AD_State s) { heard.push_back(s); }),
                  0);
        // Play stops as soon as the request is accepted, before the network reports that the ad is
        // on screen.
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        world.Step(2);
        scene.network->Report(AD_State::AD_SHOW);
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        // The reward is a report of its own that comes before the close; a failed show has none,
        // so the count stays 0.
        if (end == AD_State::AD_CLOSE) scene.network->Report(AD_State::AD_REWARD_OK);
        scene.network->Report(end);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(rewards, end == AD_State::AD_CLOSE ? 1 : 0);
        EXPECT_EQ(heard.back(), end);
        // If this flag stayed set, the next request would be refused with -3, as for another ad
        // showing.
        EXPECT_FALSE(scene.facade->isAdsShowing);
    }
}

TEST(RewardedAdGate, ARewardInsideTheRequestNeverPausesPlay) {
    engine::World world;
    AdScene scene;
    engine::Settings::SetInt("key_mem_rm_ads", 4);  // rewarded ads removed for the player
    int rewards = 0;
    // The reward arrives before Request returns and no ad is shown, so no closing report would
    // follow to lift a pause.
    EXPECT_EQ(RewardedAdGate::Request(99, "use_x", [&] { ++rewards; }), 0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(scene.network->shows, 0);
    world.Step(300);  // nothing is left to restore it, and nothing needs to
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(RewardedAdGate, RefusedRequestsLeavePlayRunningAndNeverCallBack) {
    struct Case {
        const char* name;
        int mask;
        bool loaded;
        bool secondRequest;
        int expected;
    };
    // The mask 11 is the default 15 without the bit worth 4, and that is enough to refuse rewarded
    // ads with -4 even when one is loaded.
    const Case cases[] = {
        {"switched off", 11, true, false, -4},
        {"nothing loaded", 15, false, false, -2},
        {"another ad showing", 15, true, true, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::Settings::SetInt("cf_mask_ads_status", c.mask);
        AdScene scene;
        scene.network->isGiftLoaded = c.loaded;
        // This first ad gets no closing report, so it still counts as showing when the second
        // request comes.
        if (c.secondRequest) RewardedAdGate::Request(99, "first", [] {});
        // Starting from 0.5 shows that a refusal sets the scale to 1 and does not put back the
        // earlier value. In the last case it also overwrites the 0 left by the first request.
        engine::Time::SetTimeScale(0.5f);
        int calls = 0;
        EXPECT_EQ(RewardedAdGate::Request(
                      99, "use_x", [&] { ++calls; }, [&](AD_State) { ++calls; }),
                  c.expected);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(calls, 0);
    }
}

TEST(RewardedAdGate, WithoutAnAdFacadePlayGoesOn) {
    engine::World world;
    engine::Time::SetTimeScale(0);
    // The missing facade is reported by a code of its own, and the reward callback is not run.
    EXPECT_EQ(RewardedAdGate::Request(99, "use_x", [] { FAIL(); }), RewardedAdGate::kNoFacade);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(AdsHelper, TooSoonAfterTheLastRewardedAdIsRefusedAndStartsALoad) {
    engine::World world;
    AdScene scene;
    EXPECT_EQ(scene.facade->showGift(99, "a", [](AD_State) {}), 0);
    scene.network->Report(AD_State::AD_CLOSE);
    // The default gap is 5000 ms, so 4 s is too soon and gives -1, while the further 1.1 s below
    // brings the wait to 5.1 s.
    world.RunFor(4);
    bool called = false;
    EXPECT_EQ(scene.facade->showGift(99, "b", [&](AD_State) { called = true; }), -1);
    EXPECT_FALSE(called);
    EXPECT_EQ(scene.network->loads, 1);
    // Marks the ad as loaded, so that the last request depends on the wait alone.
    scene.network->isGiftLoaded = true;
    world.RunFor(1.1f);
    EXPECT_EQ(scene.facade->showGift(99, "c", [](AD_State) {}), 0);
    EXPECT_EQ(scene.network->shows, 2);
}

TEST(AdsHelper, AnAdThatNeverAnswersGetsTheMissedCallbackAfterThreeSecondsOfPlay) {
    engine::World world;
    AdScene scene;
    std::vector<AD_State> heard;
    ASSERT_EQ(scene.facade->showGift(99, "a", [&](AD_State s) { heard.push_back(s); }), 0);
    // No report comes from the network, so the single state heard after 3 s is produced by the
    // facade. It keeps the callback afterwards, which the late close relies on.
    world.RunFor(3.2f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], AD_State::AD_SHOW_MISS_CB);
    scene.network->Report(AD_State::AD_CLOSE);  // a late close still reaches the caller
    EXPECT_EQ(heard.back(), AD_State::AD_CLOSE);
}

}  // namespace
}  // namespace game::ads
