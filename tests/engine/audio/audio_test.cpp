/*
 * Plays sounds in a small simulated world and checks what the mixer reports: gain, voices,
 * playback time and loaded clips. Each test builds its own Scene, sets up sources, moves time on
 * with RunFor and then reads the mixer or the source. No real time passes, so the clip lengths and
 * the steps alone decide what has ended.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Members are initialised in the order they are declared, so world has to stay first: the mixer
// comes from it, the camera object is created in it, and the clips are added through the mixer.
struct Scene {
    World world;
    AudioMixer& mixer = world.Module<AudioMixer>();
    AudioListener& listener = GameObject::Create("Camera").AddComponent<AudioListener>();
    const AudioClip* engine = mixer.AddClip("Engine", 2.0f);
    const AudioClip* laser = mixer.AddClip("Laser", 0.5f);

    AudioSource& Source(Vector3 at) {
        GameObject& g = GameObject::Create("Source");
        g.GetTransform().SetPosition(at);
        return g.AddComponent<AudioSource>();
    }
};

TEST(Audio, GainFollowsVolumeDistanceAndRollOff) {
    struct Case {
        AudioRolloffMode mode;
        float spatialBlend;
        float distance;
        float gain;
    };
    // The expected gain is volume times a distance factor mixed in by spatialBlend. For linear
    // roll-off at 5.5 the factor is (10 - 5.5) / (10 - 1) = 0.5, and times volume 0.5 that gives
    // 0.25. The minimum distance is left at its default, which these numbers need to be 1.
    const Case cases[] = {
        {AudioRolloffMode::Logarithmic, 0.0f, 100, 0.5f},   // 2D: distance does not matter
        {AudioRolloffMode::Logarithmic, 1.0f, 0.5f, 0.5f},  // inside the min distance
        {AudioRolloffMode::Logarithmic, 1.0f, 4, 0.125f},   // min / d
        {AudioRolloffMode::Logarithmic, 1.0f, 50, 0.05f},   // held at the max distance (10)
        {AudioRolloffMode::Linear, 1.0f, 5.5f, 0.25f},      // halfway from 1 to 10
        {AudioRolloffMode::Linear, 1.0f, 20, 0.0f},        {AudioRolloffMode::Linear, 0.5f, 20, 0.25f},  // half placed
    };
    for (const Case& c : cases) {
        Scene s;
        AudioSource& src = s.Source({c.distance, 0, 0});
        src.SetClip(s.engine);
        src.volume = 0.5f;
        src.spatialBlend = c.spatialBlend;
        src.maxDistance = 10;
        src.rolloffMode = c.mode;
        src.Play();
        EXPECT_NEAR(s.mixer.Gain(src), c.gain, 1e-5f) << c.distance;
        ASSERT_EQ(s.mixer.Voices().size(), 1u);
        EXPECT_EQ(s.mixer.Voices()[0].clip, "Engine");
    }
}

TEST(Audio, PlaysStopsAtTheEndLoopsPausesAndOneShots) {
    Scene s;
    AudioSource& src = s.Source({0, 0, 0});
    src.SetClip("Engine");
    src.Play();
    src.PlayOneShot(s.laser, 0.5f);
    s.world.RunFor(0.25);
    EXPECT_TRUE(s.mixer.IsPlaying("Laser"));
    // Voice 0 is the source's own clip and voice 1 the one shot, whose gain is scaled by the 0.5
    // passed to PlayOneShot.
    EXPECT_FLOAT_EQ(s.mixer.Voices()[1].gain, 0.5f);
    // Now 0.55 seconds in, past the laser's 0.5 but well within the engine's 2.
    s.world.RunFor(0.3);
    EXPECT_FALSE(s.mixer.IsPlaying("Laser"));
    src.Pause();
    float t = src.Time();
    s.world.RunFor(1);
    EXPECT_FALSE(src.IsPlaying());
    EXPECT_FLOAT_EQ(src.Time(), t);
    src.UnPause();
    // The clip was paused near 0.55, so about 1.45 seconds remain and 2 are enough to finish it.
    s.world.RunFor(2);
    EXPECT_FALSE(src.IsPlaying());  // the clip ended

    src.loop = true;
    src.Play();
    // Five seconds is two and a half passes of the clip, so Time must wrap instead of growing.
    s.world.RunFor(5);
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_LT(src.Time(), 2.0f);
}

TEST(Audio, ListenerPauseSilencesAllButThoseThatIgnoreIt) {
    Scene s;
    AudioSource& game = s.Source({0, 0, 0});
    AudioSource& menu = s.Source({0, 0, 0});
    game.SetClip(s.engine);
    menu.SetClip(s.engine);
    menu.ignoreListenerPause = true;
    game.Play();
    menu.Play();
    AudioListener::SetPause(true);
    s.world.RunFor(0.5);
    EXPECT_EQ(s.mixer.Gain(game), 0.0f);
    EXPECT_EQ(s.mixer.Gain(menu), 1.0f);
    // The pause came before the first step, so this source has not advanced at all, yet it still
    // counts as playing once the pause is lifted.
    EXPECT_FLOAT_EQ(game.Time(), 0.0f);
    EXPECT_GT(menu.Time(), 0.4f);
    AudioListener::SetPause(false);
    EXPECT_EQ(s.mixer.Gain(game), 1.0f);
    EXPECT_TRUE(game.IsPlaying());
}

TEST(Audio, ClipAtPointGoesWhenDoneAndNoListenerMeansSilence) {
    Scene s;
    AudioSource* at = AudioSource::PlayClipAtPoint(s.laser, {2, 0, 0}, 1);
    ASSERT_NE(at, nullptr);
    // Two units from the listener with logarithmic roll-off gives 1 / 2.
    EXPECT_FLOAT_EQ(s.mixer.Gain(*at), 0.5f);
    // The laser lasts 0.5 seconds, after which its object is removed, so the pointer must not be
    // used below.
    s.world.RunFor(0.6);
    EXPECT_EQ(GameObject::Find("One shot audio"), nullptr);

    AudioSource& src = s.Source({0, 0, 0});
    src.SetClip(s.engine);
    src.Play();
    s.listener.SetEnabled(false);
    EXPECT_EQ(s.mixer.Gain(src), 0.0f);

    LogCapture log;
    src.SetClip("Missing");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing"));
}

TEST(Audio, ClipsComeFromTheContentList) {
    Scene s;
    s.world.resources.AddText("Audio/clips", R"({"clips": [{"name": "Siren", "length": 3.5}, {"name": "Broken"}]})");
    LogCapture log;
    // The result counts the clips added: Siren has a length, while Broken has none and is passed
    // over with a warning.
    EXPECT_EQ(s.mixer.LoadClips("Audio/clips"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skipped"));
    ASSERT_NE(s.mixer.Clip("Siren"), nullptr);
    EXPECT_FLOAT_EQ(s.mixer.Clip("Siren")->length, 3.5f);
}

}  // namespace
}  // namespace engine
