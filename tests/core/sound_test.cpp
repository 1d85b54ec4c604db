/*
 * Checks the volume channels and the players that depend on them. A change made on the one
 * SoundManager goes out to listeners as a value; point sounds and volume controllers turn it into
 * a volume, read back from them or from the playback recorder. Each test makes its own engine
 * world before anything else. The last one plays from the shipped audio tables instead of clips
 * made up on the spot.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/content.h"
#include "core/audio/audio_manager.h"
#include "core/audio/base_dinamic_sound_controller.h"
#include "core/audio/base_sound_controller.h"
#include "core/audio/point_sound_manager.h"
#include "core/audio/sound_manager.h"
#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/core/recording_playback.h"

namespace game::core {
namespace {

using Type = SoundManager::SoundType;

// The event goes out before the value is written, so a listener that reads the manager back still
// finds 1 while it is handed 0.5. Listeners must therefore use their argument.
TEST(SoundManagerTest, ListenersHearTheValueBeforeItIsStored) {
    engine::World world;
    SoundManager& sound = SoundManager::instance();
    EXPECT_EQ(sound.GetSoundValue(), 1.0f);
    std::vector<float> heard;
    float storedDuringEvent = -1;
    engine::Subscription join = sound.AddValueChangeListener(Type::Sound, [&](float v) {
        heard.push_back(v);
        storedDuringEvent = sound.GetSoundValue();
    });
    sound.SetSoundValue(0.5f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f}));
    EXPECT_EQ(storedDuringEvent, 1.0f);
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.5f);
}

// Game sound and music can be muted apart from the plain sound value. Game listeners hear 0.8 and
// then 0, music listeners only the 0, and plain listeners hear 0.8 both times.
TEST(SoundManagerTest, MutingGameSoundSilencesOnlyItsChannel) {
    engine::World world;
    SoundManager& sound = SoundManager::instance();
    std::vector<float> plain, game, music;
    engine::Subscription plainJoin = sound.AddValueChangeListener(Type::Sound, [&](float v) { plain.push_back(v); });
    engine::Subscription gameJoin = sound.AddValueChangeByType(Type::GameSound, [&](float v) { game.push_back(v); });
    engine::Subscription musicJoin = sound.AddValueChangeListener(Type::Music, [&](float v) { music.push_back(v); });
    // A type outside the enum joins no channel: the subscription comes back inactive.
    EXPECT_FALSE(sound.AddValueChangeListener(static_cast<Type>(7), [](float) {}).Active());

    sound.SetSoundValue(0.8f);
    sound.SetGameSoundMuted(true);
    sound.SetMusicMuted(true);
    EXPECT_EQ(plain, (std::vector<float>{0.8f, 0.8f}));
    EXPECT_EQ(game, (std::vector<float>{0.8f, 0.0f}));
    EXPECT_EQ(music, (std::vector<float>{0.0f}));
    // Muting changes what is announced, not what is stored: sound still reads 0.8 and music 1. An
    // unknown type, here 9, reads as the sound value.
    EXPECT_EQ(sound.GetSoundValue(), 0.8f);
    EXPECT_EQ(sound.GetValueByType(static_cast<Type>(9)), 0.8f);
    EXPECT_EQ(sound.GetValueByType(Type::Music), 1.0f);
}

// A component that hears the sound value for as long as it lives.
class SoundListener : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    // Owned by the component, so destroying the component destroys the subscription and ends the
    // listening.
    engine::Subscription join;
};

TEST(SoundManagerTest, AListenerLeavesWithItsComponent) {
    engine::World world;
    int calls = 0;
    auto& holder = engine::GameObject::Create("Holder");
    holder.AddComponent<SoundListener>().join =
        SoundManager::instance().AddValueChangeListener(Type::Sound, [&](float) { ++calls; });
    SoundManager::instance().SetSoundValue(0.4f);
    engine::DestroyImmediate(&holder);
    SoundManager::instance().SetSoundValue(0.6f);
    EXPECT_EQ(calls, 1);
    // The count shows that the listener was taken off the list, not merely passed over when 0.6
    // was sent.
    EXPECT_EQ(SoundManager::instance().SoundChanged.Count(), 0);
}

// A scene with pools, the point-sound player and its audio template.
struct SoundWorld {
    // The first member, so the world exists before objects are created in it and is destroyed
    // last, after the recorder.
    engine::World world;
    testing::RecordingPlayback playback;
    PoolManager* pools = nullptr;
    PointSoundManager* points = nullptr;

    explicit SoundWorld(float volume = 0.5f) {
        world.prefabs.Register("PointSound",
                               []() -> engine::GameObject& { return engine::GameObject::Create("PointSound"); });
        pools = &engine::GameObject::Create("Pools").AddComponent<PoolManager>();
        points = &engine::GameObject::Create("PointSounds")
                      .AddComponentWith<PointSoundManager>([volume](PointSoundManager& p) {
                          p.pointSound = engine::Prefab{"PointSound"};
                          p.Volume = volume;
                      });
    }
};

// The volume is the player's own Volume times the sound value, 0.5 * 0.5 = 0.25, worked out afresh
// at each change. Multiplying the last result again would give 0.125 at the second call and could
// not bring the sound back after a mute.
TEST(PointSoundManagerTest, VolumeFollowsTheNewSoundValue) {
    SoundWorld w(0.5f);
    EXPECT_EQ(w.points->CurrentVolume(), 0.5f);
    SoundManager::instance().SetSoundValue(0.5f);
    EXPECT_EQ(w.points->CurrentVolume(), 0.25f);
    SoundManager::instance().SetSoundValue(0.5f);  // the same value twice leaves it in place
    EXPECT_EQ(w.points->CurrentVolume(), 0.25f);
    SoundManager::instance().SetGameSoundMuted(true);
    EXPECT_EQ(w.points->CurrentVolume(), 0.0f);
    SoundManager::instance().SetGameSoundMuted(false);
    EXPECT_EQ(w.points->CurrentVolume(), 0.25f);
}

// Playing takes one object from the pool and leaves one vacant. The clip lasts 2.5 s, so the
// object is still out after 2.4 s and back after 2.6 s, which makes two vacant.
TEST(PointSoundManagerTest, PooledAudioObjectReturnsAfterTheClip) {
    SoundWorld w(1.0f);
    w.points->PlaySoundAtPoint({1, 0, 0}, AudioClip{"boom", 2.5f}, 0.8f);
    ASSERT_EQ(w.playback.played.size(), 1u);
    EXPECT_EQ(w.playback.played[0].clip, "boom");
    EXPECT_FLOAT_EQ(w.playback.played[0].volume, 0.8f);
    EXPECT_EQ(w.pools->VacantCount("PointSound"), 1);
    w.world.RunFor(2.4);
    EXPECT_EQ(w.pools->VacantCount("PointSound"), 1);
    w.world.RunFor(0.2);
    EXPECT_EQ(w.pools->VacantCount("PointSound"), 2);
}

TEST(PointSoundManagerTest, KindsPickAVariantAndUnknownsAreReported) {
    SoundWorld w(1.0f);
    for (const char* clip : {"a", "b", "c"}) {
        w.points->AudioClips.push_back({clip, {}, AudioClip{clip, 0.1f}, 1.0f, TypeOfSound::Explosion});
    }
    w.points->AudioClips.push_back({"Honk", {}, AudioClip{"honk", 0.1f}, 0.5f, TypeOfSound::Klaxon});
    std::map<std::string, int> counts;
    for (int i = 0; i < 300; ++i) {
        w.points->PlaySoundAtPoint({0, 0, 0}, TypeOfSound::Explosion);
        counts[w.playback.played.back().clip]++;
        // Longer than the 0.1 s clips, so each sound has ended before the next is picked.
        w.world.RunFor(0.2);
    }
    // An even pick gives each variant about 100 of the 300 plays, with a spread of about 8. A
    // limit of 70 leaves room for chance, yet a variant that is rarely picked still fails.
    for (const char* clip : {"a", "b", "c"}) EXPECT_GT(counts[clip], 70) << clip;

    w.points->PlaySoundAtPoint({0, 0, 0}, std::string("Honk"));
    EXPECT_FLOAT_EQ(w.playback.played.back().volume, 0.5f);
    engine::LogCapture log;
    // No entry has this kind or the name below; each call logs an error.
    w.points->PlaySoundAtPoint({0, 0, 0}, TypeOfSound::Fail);
    w.points->PlaySoundAtPoint({0, 0, 0}, std::string("Nothing"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrong type"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Wrong sound name"));
}

TEST(PointSoundManagerTest, MissingPlayerIsReported) {
    engine::World world;
    engine::LogCapture log;
    // With no player in the world the accessor returns null and logs an error; it does not create
    // one.
    EXPECT_EQ(PointSoundManager::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PointSoundManager is no initialized"));
}

TEST(VolumeFollowerTest, ControllersFollowTheirChannel) {
    engine::World world;
    testing::RecordingPlayback playback;
    SoundManager::instance().SetMusicValue(0.5f);
    auto& effect =
        engine::GameObject::Create("Effect").AddComponentWith<BaseSoundController>([](BaseSoundController& c) {
            c.VolumeEffect = 0.5f;
            c.IsInGameSound = true;
        });
    auto& music = engine::GameObject::Create("Music").AddComponentWith<BaseSoundController>(
        [](BaseSoundController& c) { c.IsMusicPlayer = true; });
    world.Step();
    // The effect gets its factor 0.5 times a sound value of 1, the music player the music value of
    // 0.5.
    EXPECT_EQ(effect.AppliedVolume(), 0.5f);
    EXPECT_EQ(music.AppliedVolume(), 0.5f);

    SoundManager::instance().SetMusicValue(0.25f);
    SoundManager::instance().SetMusicValue(0.25f);  // set twice: still the value, not its square
    EXPECT_EQ(music.AppliedVolume(), 0.25f);
    SoundManager::instance().SetGameSoundMuted(true);
    EXPECT_EQ(effect.AppliedVolume(), 0.0f);
    EXPECT_EQ(playback.volumes["Effect"], 0.0f);

    auto& speaker = engine::GameObject::Create("Speaker");
    auto& dynamic = engine::GameObject::Create("Dynamic").AddComponentWith<BaseDinamicSoundController>(
        [&](BaseDinamicSoundController& c) { c.sources.emplace_back(&speaker); });
    // The controller sets its sources' volume when it is added, without a step. The 1 comes
    // through although game sound was muted above, so here it follows the plain sound value.
    EXPECT_EQ(playback.volumes["Speaker"], 1.0f);
    SoundManager::instance().SetSoundValue(0.3f);
    EXPECT_EQ(playback.volumes["Speaker"], 0.3f);
    // A disabled controller stops following, and the source keeps the last volume it was given,
    // 0.3.
    dynamic.SetEnabled(false);
    SoundManager::instance().SetSoundValue(0.9f);
    EXPECT_EQ(playback.volumes["Speaker"], 0.3f);
}

TEST(AudioManagerTest, PlaysNamedClipsFromTheShippedLists) {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    engine::World world(options);
    testing::RecordingPlayback playback;
    auto table = world.resources.LoadJson("Audio/AudioManager");
    ASSERT_TRUE(table);
    auto& audio = engine::GameObject::Create("Audio").AddComponent<AudioManager>();
    audio.ReadClipLists(*table);
    audio.soundSource = &engine::GameObject::Create("Sfx");
    audio.musicSource = &engine::GameObject::Create("MusicSource");
    audio.PlayOneShot("Jump", 0.7f);
    audio.PlayOneShot("NoSuchClip", 1);
    audio.PlayMusic("MainTheme", 0.4f, true);
    // The unknown clip plays nothing, so the music, asked for third, is the second entry.
    ASSERT_EQ(playback.played.size(), 2u);
    EXPECT_TRUE(playback.played[0].oneShot);
    EXPECT_EQ(playback.played[1].object, "MusicSource");
    audio.Pause();
    audio.PauseAudio();
    EXPECT_EQ(playback.calls, (std::vector<std::string>{"Pause MusicSource", "Listener paused"}));

    auto sounds = world.resources.LoadJson("Audio/PointSounds");
    ASSERT_TRUE(sounds);
    auto configs = PointSoundManager::ReadClipConfigs(*sounds);
    EXPECT_EQ(configs.size(), 21u);
    // A point sound's object goes back to the pool when its clip ends, so the length matters
    // beyond the playback itself.
    for (const auto& config : configs) EXPECT_GT(config.clip.length, 0.0f) << config.name;
    // The sound a failed quest plays by its name.
    EXPECT_TRUE(std::any_of(configs.begin(), configs.end(), [](const PointSoundManager::AudioClipConfig& config) {
        return config.name == "QwestFailed";
    }));
}

}  // namespace
}  // namespace game::core
