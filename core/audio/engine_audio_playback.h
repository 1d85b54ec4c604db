#pragma once

#include "core/audio/audio_playback.h"

namespace game::core {

// The game's sound calls played on the engine's audio sources and mixer. Clips the mixer does
// not list yet are added from the sound tables' names and lengths.
class EngineAudioPlayback final : public AudioPlayback {
public:
    bool HasSource(const engine::GameObject& object) const override;
    void Play(engine::GameObject& object, const AudioClip& clip, float volume, bool loop) override;
    void PlayOneShot(engine::GameObject& object, const AudioClip& clip, float volume) override;
    void SetVolume(engine::GameObject& object, float volume) override;
    void Stop(engine::GameObject& object) override;
    void Pause(engine::GameObject& object) override;
    void Resume(engine::GameObject& object) override;
    void PlayClipAtPoint(const AudioClip& clip, const engine::Vector3& position, float volume) override;
    void SetListenerPaused(bool paused) override;
};

}  // namespace game::core
