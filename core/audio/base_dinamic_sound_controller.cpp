/*
 * Pushes one computed volume to every listed object while the component is enabled. OnEnable
 * applies the current sound value at once, then subscribes for changes; OnDisable drops the
 * subscription, and the next OnEnable catches up.
 */
#include "core/audio/base_dinamic_sound_controller.h"

#include "core/audio/audio_playback.h"
#include "core/audio/sound_manager.h"

namespace game::core {

namespace {
SoundManager::SoundType ChannelOf(bool inGame) {
    return inGame ? SoundManager::SoundType::GameSound : SoundManager::SoundType::Sound;
}
}  // namespace

void BaseDinamicSoundController::OnEnable() {
    SoundManager& sound = SoundManager::instance();
    Apply(sound.GetSoundValue());
    listener = sound.AddValueChangeListener(ChannelOf(IsInGameSound), [this](float v) { Apply(v); });
}

void BaseDinamicSoundController::OnDisable() {
    listener.Leave();
}

void BaseDinamicSoundController::Apply(float value) {
    AudioPlayback* playback = AudioPlayback::Current();
    if (playback == nullptr) return;
    // With VolumeEffect 0.5, value 0.8 and music value 0.5, a music player gets 0.2 and other
    // sources get 0.4.
    const float volume = VolumeEffect * value * (IsMusicPlayer ? SoundManager::instance().GetMusicValue() : 1.0f);
    for (const auto& source : sources) {
        if (engine::GameObject* object = source.Get()) playback->SetVolume(*object, volume);
    }
}

}  // namespace game::core
