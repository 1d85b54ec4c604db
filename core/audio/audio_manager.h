#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_playback.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/json/fields.h"

namespace game::core {

// The scene's player of named clips without position: one-shot effects and music.
class AudioManager : public engine::Behaviour {
public:
    explicit AudioManager(engine::GameObject& owner) : Behaviour(owner) {}

    static AudioManager* Instance() { return engine::Instance<AudioManager>::Get(); }
    static AudioManager* InstanceOrNull() { return engine::Instance<AudioManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<AudioManager>::Exists(); }

    // Plays the first effect of the name once on the sound source; unknown names play nothing.
    void PlayOneShot(const std::string& name, float volume);
    // Starts the music of the name on the music source.
    void PlayMusic(const std::string& name, float volume, bool loop);
    // Pause and resume every sound of the application.
    void PauseAudio();
    void ResumeAudio();
    void Stop();
    void Pause();
    void Resume();

    // Reads {"soundsFX": [{"name", "length"}], "musics": [...]} clip lists; bad rows are logged
    // under the place given and left out.
    void ReadClipLists(const engine::Json& table, std::string_view place = "Audio/AudioManager");

    std::vector<AudioClip> soundsFX;
    std::vector<AudioClip> musics;
    engine::Ref<engine::GameObject> musicSource;
    engine::Ref<engine::GameObject> soundSource;
    bool isPlayMusic = false;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game::core
