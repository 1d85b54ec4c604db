/*
 * Plays scripted ad stories against a simulated ad network and checks which callbacks arrive and
 * in what order. Each test takes a network by name from the World's AdNetworks module, gives it
 * scripts where the defaults will not do, loads and shows ads by format, and lets simulated time
 * pass so that delayed events can fire. Results are read from listener callbacks, from the
 * network's own history, or from both, which must agree. Scripts and listeners go in before the
 * load they are meant to affect.
 */
#include "engine/platform/ad_networks.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

// The network's history as "event unit" lines, for one format.
std::vector<std::string> Lines(const AdNetwork& network) {
    std::vector<std::string> lines;
    // Keeps just the event of each record, so the result compares directly with a list of expected
    // events.
    for (const auto& r : network.History()) lines.push_back(r.event);
    return lines;
}

// Each story: a script, whether the test closes the ad itself, and the callbacks in order.
TEST(AdNetwork, FullScreenStoriesRaiseTheirCallbacksInOrder) {
    struct Story {
        const char* name;
        AdFormat format;
        AdUnitScript script;
        bool testCloses;
        std::vector<std::string> expected;
    };
    AdUnitScript fill;
    AdUnitScript noFill;
    noFill.fillProbability = 0;
    AdUnitScript failedShow;
    failedShow.showFails = true;
    AdUnitScript reward;
    reward.rewardAfter = 2;
    AdUnitScript clickAndStay;
    clickAndStay.clickAfter = 0.5;
    clickAndStay.closeAfter = -1;
    // A copy of the reward script, so its reward is still due after 2 s. A closeAfter of -1 stops
    // the ad closing by itself; the test closes it after 1 s, before the reward is earned.
    AdUnitScript skipped = reward;
    skipped.closeAfter = -1;
    const std::vector<Story> stories = {
        {"fill", AdFormat::Interstitial, fill, false, {"loaded", "shown", "paid", "closed"}},
        {"no fill", AdFormat::Interstitial, noFill, false, {"failed_to_load"}},
        {"failed show", AdFormat::Interstitial, failedShow, false, {"loaded", "failed_to_show"}},
        {"reward", AdFormat::Rewarded, reward, false, {"loaded", "shown", "paid", "reward", "closed"}},
        {"closed early, no reward", AdFormat::Rewarded, skipped, true, {"loaded", "shown", "paid", "closed"}},
        {"click, closed by the player",
         AdFormat::AppOpen,
         clickAndStay,
         true,
         {"loaded", "shown", "paid", "clicked", "closed"}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        // Declared before the World so that it is destroyed after it: the listener's callbacks
        // hold a reference to this list.
        std::vector<std::string> heard;
        World world;
        AdNetwork& network = world.Module<AdNetworks>().Get("alpha");
        network.SetScript("unit", story.script);
        AdListener listener;
        listener.onLoaded = [&](const std::string&) { heard.push_back("loaded"); };
        listener.onFailedToLoad = [&](const std::string&, int32_t code, const std::string& message) {
            heard.push_back("failed_to_load");
            // The code and message come from the script, so the story controls what a failed load
            // reports.
            EXPECT_EQ(code, story.script.noFillCode);
            EXPECT_EQ(message, story.script.noFillMessage);
        };
        listener.onShown = [&](const std::string&) { heard.push_back("shown"); };
        listener.onFailedToShow = [&](const std::string&, int32_t, const std::string&) {
            heard.push_back("failed_to_show");
        };
        listener.onClicked = [&](const std::string&) { heard.push_back("clicked"); };
        listener.onClosed = [&](const std::string&) { heard.push_back("closed"); };
        listener.onRewardEarned = [&](const std::string&, const std::string& type, int32_t amount) {
            heard.push_back("reward");
            EXPECT_EQ(type, "reward");
            EXPECT_EQ(amount, 1);
        };
        listener.onPaid = [&](const AdValue& v) {
            heard.push_back("paid");
            // Amounts are in millionths of the currency unit: 2500 is 0.0025 USD.
            EXPECT_EQ(v.valueMicros, 2500);
            EXPECT_EQ(v.currencyCode, "USD");
            EXPECT_EQ(v.adUnit, "unit");
            EXPECT_EQ(v.network, "alpha");
            EXPECT_EQ(v.format, story.format);
        };
        network.SetListener(story.format, listener);
        network.Load(story.format, "unit");
        // The extra 0.05 s carries the run just past the moment when the load resolves, whether it
        // fills or fails.
        world.RunFor(story.script.loadLatency + 0.05);
        // The no-fill story skips this block, as its single event has already arrived.
        if (network.IsLoaded(story.format)) {
            // Show returns true even in the failed-show story, because that failure is reported
            // later through the callback. Either way the loaded ad is used up at once.
            EXPECT_TRUE(network.Show(story.format));
            EXPECT_FALSE(network.IsLoaded(story.format));
            world.RunFor(1);
            if (story.testCloses) network.CloseShown(story.format);
            // Gives self-closing ads time to finish. For an ad the test has closed, it also shows
            // that nothing arrives late, such as the reward that was due at 2 s.
            world.RunFor(5);
        }
        EXPECT_EQ(heard, story.expected);
        EXPECT_EQ(Lines(network), story.expected);
        EXPECT_FALSE(network.IsShowing(story.format));
    }
}

TEST(AdNetwork, ASlowFillArrivesOnlyAfterItsLatencyAndShowWithoutAnAdIsRefused) {
    World world;
    AdNetwork& network = world.Module<AdNetworks>().Get("alpha");
    AdUnitScript slow;
    slow.loadLatency = 4;
    network.SetScript("slow", slow);
    network.Load(AdFormat::Interstitial, "slow");
    world.RunFor(3.9);
    EXPECT_FALSE(network.IsLoaded(AdFormat::Interstitial));
    // The refused show must leave the pending load alone, since the ad still arrives once 4 s have
    // passed, here at 4.1 s.
    EXPECT_FALSE(network.Show(AdFormat::Interstitial));
    world.RunFor(0.2);
    EXPECT_TRUE(network.IsLoaded(AdFormat::Interstitial));
}

TEST(AdNetwork, DestroyVoidsALoadUnderWay) {
    World world;
    AdNetwork& network = world.Module<AdNetworks>().Get("alpha");
    network.Load(AdFormat::Rewarded, "unit");
    network.Destroy(AdFormat::Rewarded);
    // Long enough for a default load to have finished. The empty history shows that the cancelled
    // load reports neither success nor failure.
    world.RunFor(2);
    EXPECT_TRUE(network.History().empty());
    EXPECT_FALSE(network.IsLoaded(AdFormat::Rewarded));
}

TEST(AdNetwork, BannersShowAtAPlacementHideAndComeBackWithoutANewImpression) {
    World world;
    AdNetwork& network = world.Module<AdNetworks>().Get("alpha");
    network.Load(AdFormat::Banner, "bn");
    world.RunFor(1);
    EXPECT_TRUE(network.ShowBanner(AdFormat::Banner, {1, true}));
    world.Step();
    EXPECT_TRUE(network.IsShowing(AdFormat::Banner));
    EXPECT_TRUE(network.Placement(AdFormat::Banner).collapsible);
    network.Hide(AdFormat::Banner);
    EXPECT_FALSE(network.IsShowing(AdFormat::Banner));
    // No second Load is made: hiding keeps the ad, so it can be shown again at another placement.
    EXPECT_TRUE(network.ShowBanner(AdFormat::Banner, {0, false}));
    world.RunFor(10);
    EXPECT_TRUE(network.IsShowing(AdFormat::Banner)) << "banners do not close by themselves";
    // Two showings leave one "shown" and one "paid", so coming back does not count as another
    // impression.
    EXPECT_EQ(Lines(network), (std::vector<std::string>{"loaded", "shown", "paid"}));
    // Unlike Hide, this discards the banner.
    network.Destroy(AdFormat::Banner);
    EXPECT_FALSE(network.IsShowing(AdFormat::Banner));
}

TEST(AdNetwork, FillIsSeededAndScriptsComeFromJson) {
    auto run = [](uint32_t seed) {
        WorldOptions options;
        options.seed = seed;
        World world(options);
        auto& networks = world.Module<AdNetworks>();
        networks.LoadScripts(ParseJson(R"({"beta": {"default": {"fillProbability": 0.5, "loadLatency": 0.1},
                                                  "units": {"rich": {"revenueMicros": 90000}}}})")
                                 .value());
        AdNetwork& network = networks.Get("beta");
        // A unit's entry overrides the default field by field: "rich" sets its own revenue and
        // still inherits the fill probability of 0.5.
        EXPECT_EQ(network.ScriptOf("rich").revenueMicros, 90000);
        EXPECT_EQ(network.ScriptOf("rich").fillProbability, 0.5);
        std::string fills;
        for (int i = 0; i < 24; ++i) {
            network.Load(AdFormat::Interstitial, "any");
            // Twice the scripted latency of 0.1 s, so each load has resolved before its result is
            // read.
            world.RunFor(0.2);
            fills += network.IsLoaded(AdFormat::Interstitial) ? '1' : '0';
        }
        return fills;
    };
    std::string first = run(11);
    EXPECT_EQ(first, run(11));
    // Both outcomes must occur, because equal strings would prove little about the seed if the
    // loads all ended the same way.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
}

TEST(AdNetwork, ScriptsStoredInTheSettingsPlayFromTheStart) {
    World world;
    // Stored before the module is first asked for, so the scripts are picked up without a
    // LoadScripts call. A unit that is not listed keeps the default fill probability of 1.
    world.Settings().SetString("standin_ads", R"({"gamma": {"units": {"dry": {"fillProbability": 0}}}})");
    AdNetwork& network = world.Module<AdNetworks>().Get("gamma");
    EXPECT_EQ(network.ScriptOf("dry").fillProbability, 0);
    EXPECT_EQ(network.ScriptOf("other").fillProbability, 1);
}

// Callbacks arrive at the start of a frame, before any Update.
class UpdateLog : public Behaviour {
public:
    // The log is held by reference and must outlive the component; the test declares it ahead of
    // the World for that reason.
    UpdateLog(GameObject& owner, std::vector<std::string>& log) : Behaviour(owner), log_(log) {}
    void Update() override { log_.push_back("update"); }

private:
    std::vector<std::string>& log_;
};

TEST(AdNetwork, CallbacksArriveAtTheStartOfAFrame) {
    std::vector<std::string> log;
    World world;
    AdNetwork& network = world.Module<AdNetworks>().Get("alpha");
    AdListener listener;
    listener.onLoaded = [&](const std::string&) { log.push_back("loaded"); };
    network.SetListener(AdFormat::Interstitial, listener);
    AdUnitScript instant;
    // With no latency the load is due at once, yet its callback still has to come inside the next
    // step and ahead of Update.
    instant.loadLatency = 0;
    network.SetDefaultScript(instant);
    GameObject::Create("log").AddComponent<UpdateLog>(log);
    network.Load(AdFormat::Interstitial, "unit");
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "update"}));
}

}  // namespace
}  // namespace engine
