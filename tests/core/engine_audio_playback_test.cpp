/*
 * Checks that the game's audio interface reaches the engine's mixer when nothing else has been
 * installed. One sound is played on an object's own source and stopped by hand, another is played
 * at a bare position and left to run out.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_playback.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game::core {
namespace {

TEST(EngineAudioPlayback, GameSoundsPlayOnTheEngineMixerByDefault) {
    engine::World world;
    engine::GameObject& listener = engine::GameObject::Create("Listener");
    listener.AddComponent<engine::AudioListener>();
    engine::GameObject& speaker = engine::GameObject::Create("Speaker");
    speaker.AddComponent<engine::AudioSource>();
    AudioPlayback* playback = AudioPlayback::Current();
    // Fatal, since playback is dereferenced from here on.
    ASSERT_NE(playback, nullptr);
    ASSERT_TRUE(playback->HasSource(speaker));

    playback->Play(speaker, AudioClip{"siren", 2.0f}, 0.5f, true);
    auto& mixer = world.Module<engine::AudioMixer>();
    EXPECT_TRUE(mixer.IsPlaying("siren"));  // a clip the mixer did not list is added from the table
    world.Step();
    // The volume given to Play ends up on the object's own AudioSource.
    EXPECT_FLOAT_EQ(speaker.GetComponent<engine::AudioSource>()->volume, 0.5f);

    playback->Stop(speaker);
    EXPECT_FALSE(mixer.IsPlaying("siren"));
    playback->PlayClipAtPoint(AudioClip{"boom", 0.5f}, {1, 0, 0}, 1);
    EXPECT_TRUE(mixer.IsPlaying("boom"));
    // One second is well past the 0.5 s clip, so it has ended without a Stop.
    world.RunFor(1.0);
    EXPECT_FALSE(mixer.IsPlaying("boom"));  // the temporary source goes when its clip ends
}

}  // namespace
}  // namespace game::core
