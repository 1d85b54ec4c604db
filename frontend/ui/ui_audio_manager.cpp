/*
 * Plays the menu's music and sound effects by clip name through two separate sources, so an effect
 * does not replace the music's clip. Names are resolved against the musics and soundEffects lists
 * at each call. Pause and Resume act on the music source, Stop on both sources, and PauseAudio and
 * ResumeAudio on the listener.
 */
#include "frontend/ui/ui_audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace game::frontend {

void UIAudioManager::Start() {
    IsPlayMusic = true;
}

const engine::AudioClip* UIAudioManager::Named(const std::vector<const engine::AudioClip*>& clips,
                                               const std::string& name) {
    // Empty entries are skipped, and the first of several clips with the same name wins.
    for (const engine::AudioClip* clip : clips)
        if (clip != nullptr && clip->name == name) return clip;
    return nullptr;
}

void UIAudioManager::PlayMusic(const std::string& name, float volume, bool isloop) {
    const engine::AudioClip* clip = Named(musics, name);
    engine::AudioSource* source = musicAudioSource.Get();
    // Checked before the source is touched, so an unknown name leaves the current music playing.
    if (clip == nullptr || source == nullptr) return;
    source->SetClip(clip);
    source->loop = isloop;
    source->Play();
    source->volume = volume;
}

void UIAudioManager::PlayOneShot(const std::string& name, float volume) {
    const engine::AudioClip* clip = Named(soundEffects, name);
    engine::AudioSource* source = soundEffectAudioSource.Get();
    if (clip == nullptr || source == nullptr) return;
    source->SetClip(clip);
    source->PlayOneShot(clip, volume);
}

void UIAudioManager::Pause() {
    if (engine::AudioSource* source = musicAudioSource.Get()) source->Pause();
    IsPlayMusic = false;
}

void UIAudioManager::Resume() {
    if (engine::AudioSource* source = musicAudioSource.Get()) source->Play();
    IsPlayMusic = false;
}

void UIAudioManager::Stop() {
    if (engine::AudioSource* source = soundEffectAudioSource.Get()) source->Stop();
    if (engine::AudioSource* source = musicAudioSource.Get()) source->Stop();
    IsPlayMusic = false;
}

void UIAudioManager::PauseAudio() {
    // Goes through the listener rather than the sources, so the clips, the loop setting and
    // IsPlayMusic stay as they are.
    engine::AudioListener::SetPause(true);
}

void UIAudioManager::ResumeAudio() {
    engine::AudioListener::SetPause(false);
}

}  // namespace game::frontend
