#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace game::minigame {

// The mini-game's music and sounds, played by clip name from its two lists; a name in neither
// list is ignored.
class AudioController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The scene's audio player, found or made on demand.
    static AudioController& Instance();
    static AudioController* InstanceOrNull();
    static bool InstanceExists();

    // The first music clip of that name on the music source, looped or not, played, then the volume set.
    void PlayMusic(const std::string& name, float volume, bool isloop);
    // The first effect clip of that name played once on the sound source at that volume scale.
    void PlayOneShot(const std::string& name, float volume);
    // Every sound of the application.
    static void PauseAudio();
    static void ResumeAudio();
    // Stops both sources.
    void Stop();
    // Pauses and plays again the music source.
    void Pause();
    void Resume();

    std::vector<const engine::AudioClip*> soundsFX;
    std::vector<const engine::AudioClip*> musics;
    engine::Ref<engine::AudioSource> musicSource;
    engine::Ref<engine::AudioSource> soundSource;

protected:
    void Awake() override;
};

}  // namespace game::minigame
