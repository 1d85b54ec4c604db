/*
 * Passes both stored volumes back through the SoundManager setters on Start, the same path the
 * slider calls take, and keeps no volume itself.
 */
#include "core/audio/local_sound_manager.h"

#include "core/audio/sound_manager.h"

namespace game::core {

void LocalSoundManager::Start() {
    SoundManager& sound = SoundManager::instance();
    sound.SetSoundValue(sound.GetSoundValue());
    sound.SetMusicValue(sound.GetMusicValue());
}

void LocalSoundManager::SetSoundVolume(float value) {
    SoundManager::instance().SetSoundValue(value);
}

void LocalSoundManager::SetMusicVolume(float value) {
    SoundManager::instance().SetMusicValue(value);
}

}  // namespace game::core
