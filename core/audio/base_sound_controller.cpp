/*
 * Sets the volume of the audio source on its own object, first from the stored values and then
 * from volume events. Awake records whether there is a source, and Start relies on that answer.
 */
#include "core/audio/base_sound_controller.h"

#include "core/audio/audio_playback.h"
#include "core/audio/sound_manager.h"

namespace game::core {

void BaseSoundController::Awake() {
    AudioPlayback* playback = AudioPlayback::Current();
    hasSource = playback != nullptr && playback->HasSource(GetGameObject());
}

void BaseSoundController::Start() {
    // Without a source nothing is subscribed, and AppliedVolume() stays at -1.
    if (!hasSource) return;
    SoundManager& sound = SoundManager::instance();
    // For example, VolumeEffect 0.5, sound 0.8 and music 0.5 give 0.2 for a music player, 0.4
    // otherwise.
    Apply(VolumeEffect * sound.GetSoundValue() * (IsMusicPlayer ? sound.GetMusicValue() : 1.0f));
    using Type = SoundManager::SoundType;
    if (IsMusicPlayer) {
        // The event comes before the new music value is stored: take the value it carries.
        volumeSubscription = sound.AddValueChangeListener(
            Type::Music, [this](float v) { Apply(VolumeEffect * SoundManager::instance().GetSoundValue() * v); });
    } else {
        volumeSubscription = sound.AddValueChangeListener(IsInGameSound ? Type::GameSound : Type::Sound,
                                                          [this](float v) { Apply(VolumeEffect * v); });
    }
}

void BaseSoundController::Apply(float volume) {
    // Recorded before the playback lookup, so it changes even when there is no playback to receive
    // it.
    appliedVolume = volume;
    if (AudioPlayback* playback = AudioPlayback::Current()) playback->SetVolume(GetGameObject(), volume);
}

}  // namespace game::core
