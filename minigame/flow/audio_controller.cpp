/*
 * Looks clips up by name in two lists and plays them, music on one source reference and effects on
 * another. Pause and Resume act on the music source alone and Stop on both, while PauseAudio and
 * ResumeAudio go through the listener and need no controller object. Awake claims the instance
 * slot that InstanceOrNull and InstanceExists read.
 */
#include "minigame/flow/audio_controller.h"

#include "core/utilities/singleton.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"

namespace game::minigame {

namespace {

// Null entries are skipped, and nullptr comes back for an empty list or an unknown name, so both
// callers test the result.
const engine::AudioClip* Named(const std::vector<const engine::AudioClip*>& clips, const std::string& name) {
    for (const engine::AudioClip* clip : clips)
        if (clip != nullptr && clip->name == name) return clip;
    return nullptr;
}

}  // namespace

AudioController& AudioController::Instance() {
    return core::Singleton<AudioController>::Instance();
}
AudioController* AudioController::InstanceOrNull() {
    return engine::Instance<AudioController>::Get();
}
bool AudioController::InstanceExists() {
    return engine::Instance<AudioController>::Exists();
}

void AudioController::Awake() {
    engine::Instance<AudioController>::Claim(*this);
}

void AudioController::PlayMusic(const std::string& name, float volume, bool isloop) {
    const engine::AudioClip* clip = Named(musics, name);
    engine::AudioSource* source = musicSource.Get();
    // Tested before the source is touched, so an unknown name leaves the current music playing.
    if (clip == nullptr || source == nullptr) return;
    source->SetClip(clip);
    source->loop = isloop;
    source->Play();
    source->volume = volume;
}

void AudioController::PlayOneShot(const std::string& name, float volume) {
    const engine::AudioClip* clip = Named(soundsFX, name);
    engine::AudioSource* source = soundSource.Get();
    if (clip == nullptr || source == nullptr) return;
    source->SetClip(clip);
    // The volume goes with this one shot; the source's own volume is not written, unlike in
    // PlayMusic.
    source->PlayOneShot(clip, volume);
}

void AudioController::PauseAudio() {
    engine::AudioListener::SetPause(true);
}

void AudioController::ResumeAudio() {
    engine::AudioListener::SetPause(false);
}

void AudioController::Stop() {
    // Each source is tested on its own, so a missing one does not keep the other from stopping.
    if (engine::AudioSource* source = musicSource.Get()) source->Stop();
    if (engine::AudioSource* source = soundSource.Get()) source->Stop();
}

void AudioController::Pause() {
    if (engine::AudioSource* source = musicSource.Get()) source->Pause();
}

void AudioController::Resume() {
    if (engine::AudioSource* source = musicSource.Get()) source->Play();
}

}  // namespace game::minigame
