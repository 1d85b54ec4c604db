/*
 * Holds the volumes and passes each change to the listeners and the stored profile. Mute flags
 * alter only what the events carry, never the stored value, so the mute setters simply send the
 * current value through the ordinary setters again.
 */
#include "core/audio/sound_manager.h"

#include "core/audio/audio_playback.h"
#include "core/persistence/base_profile.h"

namespace game::core {

SoundManager::SoundManager() {
    _soundValue = BaseProfile::SoundVolume();
    _musicValue = BaseProfile::MusicVolume();
}

void SoundManager::SetSoundValue(float value) {
    // Both events run before the field and the profile are updated, so a handler should use its
    // argument; GetSoundValue still gives the previous value at that point.
    SoundChanged.Invoke(_soundMuted ? 0.0f : value);
    GameSoundChanged.Invoke(_gameSoundMuted ? 0.0f : value);
    _soundValue = value;
    BaseProfile::SetSoundVolume(value);
}

void SoundManager::SetMusicValue(float value) {
    MusicChanged.Invoke(_musicMuted ? 0.0f : value);
    _musicValue = value;
    BaseProfile::SetMusicVolume(value);
}

float SoundManager::GetValueByType(SoundType type) const {
    return type == SoundType::Music ? _musicValue : _soundValue;
}

void SoundManager::SetValueByType(float value, SoundType type) {
    if (type == SoundType::Music) {
        SetMusicValue(value);
    } else {
        SetSoundValue(value);
    }
}

void SoundManager::SetSoundMuted(bool muted) {
    _soundMuted = muted;
    // With a value of 0.8, muting sends 0 and unmuting sends 0.8. GameSoundChanged is raised as
    // well, since both events share this value.
    SetSoundValue(_soundValue);
}

void SoundManager::SetGameSoundMuted(bool muted) {
    _gameSoundMuted = muted;
    SetSoundValue(_soundValue);
}

void SoundManager::SetMusicMuted(bool muted) {
    _musicMuted = muted;
    SetMusicValue(_musicValue);
}

engine::Event<float>* SoundManager::EventOf(SoundType type) {
    switch (type) {
        case SoundType::Sound:
            return &SoundChanged;
        case SoundType::Music:
            return &MusicChanged;
        case SoundType::GameSound:
            return &GameSoundChanged;
    }
    // Reached only by a number cast to SoundType outside its enumerators; AddValueChangeListener
    // turns it into an empty subscription.
    return nullptr;
}

engine::Subscription SoundManager::AddValueChangeListener(SoundType type, Handler handler) {
    engine::Event<float>* event = EventOf(type);
    return event != nullptr ? event->Join(std::move(handler)) : engine::Subscription();
}

void SoundManager::PlaySoundAtPosition(const AudioClip& clip, const engine::Vector3& position, SoundType type) {
    const SoundManager& manager = instance();
    const float volume = type == SoundType::Music ? manager._musicValue : manager._soundValue;
    // When there is no current playback, the clip is skipped.
    if (AudioPlayback* playback = AudioPlayback::Current()) playback->PlayClipAtPoint(clip, position, volume);
}

}  // namespace game::core
