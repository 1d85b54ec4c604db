/*
 * Runs scripted audio ad stories through the AudioAdService module and compares the callbacks
 * heard with an expected list. Heard supplies the listener and collects one line per callback. The
 * script and listener are set before Initialize, so that its success or failure follows the script
 * and is recorded too.
 */
#include "engine/platform/audio_ad_service.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Heard {
    std::vector<std::string> lines;
    // The callbacks capture this object's address, so it must stay in place and outlive the
    // service that holds them. The test ensures this by declaring it before the World.
    AudioAdListener Listener() {
        AudioAdListener l;
        l.onInitialized = [this] { lines.push_back("initialized"); };
        l.onInitializationFailed = [this](int32_t, const std::string&) { lines.push_back("initialization_failed"); };
        l.onAvailabilityChanged = [this](bool a) { lines.push_back(a ? "available true" : "available false"); };
        l.onShow = [this] { lines.push_back("show"); };
        l.onImpression = [this](const AudioAdImpression& i) {
            lines.push_back("impression " + std::to_string(i.revenueMicros));
        };
        l.onClick = [this] { lines.push_back("click"); };
        l.onReward = [this](float) { lines.push_back("reward"); };
        l.onClose = [this] { lines.push_back("close"); };
        return l;
    }
};

TEST(AudioAdService, StoriesOfAnAudioLogoAd) {
    struct Story {
        const char* name;
        AudioAdScript script;
        std::vector<std::string> expected;
    };
    AudioAdScript played;
    played.clickAfter = 1;
    played.rewardAmount = 2;
    AudioAdScript failedPlay;
    failedPlay.playFails = true;
    AudioAdScript noFill;
    noFill.fillProbability = 0;
    AudioAdScript initFails;
    initFails.initFails = true;
    const std::vector<Story> stories = {
        {"played, tapped, rewarded",
         played,
         {"initialized", "available true", "available false", "show", "impression 800", "click", "reward", "close",
          "available true"}},
        {"failed play", failedPlay, {"initialized", "available true", "available false", "available true"}},
        {"no fill", noFill, {"initialized"}},
        {"initialisation fails", initFails, {"initialization_failed"}},
    };
    for (const Story& story : stories) {
        SCOPED_TRACE(story.name);
        Heard heard;
        World world;
        auto& audio = world.Module<AudioAdService>();
        audio.SetScript(story.script);
        audio.SetListener(heard.Listener());
        audio.Initialize("app-key");
        audio.CreateUnit("logo");
        audio.SetLogoPosition(10, 20, 64);
        world.RunFor(2.5);
        // Without a fill or an initialised service there is nothing to play, so the result is
        // checked against IsPlaying instead of a fixed value.
        bool played = audio.Play();
        EXPECT_EQ(played, audio.IsPlaying());
        // Covers the whole ad and the return of availability after it.
        world.RunFor(20);
        EXPECT_EQ(heard.lines, story.expected);
        // The service's history must hold exactly one record per callback.
        EXPECT_EQ(audio.History().size(), story.expected.size());
        EXPECT_FALSE(audio.IsPlaying());
    }
}

}  // namespace
}  // namespace engine
