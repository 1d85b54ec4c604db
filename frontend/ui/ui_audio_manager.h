#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
}

namespace game::frontend {

// The menu's music and interface sounds, played by clip name from its two lists. A name that
// is in neither list is ignored without a word.
class UIAudioManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Puts the first music clip of that exact name on the music source, loops it or not, plays
    // it from the start and then sets the volume.
    void PlayMusic(const std::string& name, float volume, bool isloop);
    // Plays the first effect clip of that name once on the effect source, over what plays.
    void PlayOneShot(const std::string& name, float volume);
    // Pauses the music (IsPlayMusic cleared).
    void Pause();
    // Plays the music source again (IsPlayMusic cleared all the same).
    void Resume();
    // Stops both sources (IsPlayMusic cleared).
    void Stop();
    // Pauses and resumes every sound of the application at once.
    static void PauseAudio();
    static void ResumeAudio();

    // The clips (scene data).
    std::vector<const engine::AudioClip*> soundEffects;
    std::vector<const engine::AudioClip*> musics;
    engine::Ref<engine::AudioSource> soundEffectAudioSource;
    engine::Ref<engine::AudioSource> musicAudioSource;
    // Set at start; cleared by Pause, Resume and Stop.
    bool IsPlayMusic = false;

protected:
    void Start() override;

private:
    static const engine::AudioClip* Named(const std::vector<const engine::AudioClip*>& clips, const std::string& name);
};

}  // namespace game::frontend
