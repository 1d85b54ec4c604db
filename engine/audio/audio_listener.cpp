/*
 * Registers the listener with the World's AudioMixer while it is enabled. The static calls read
 * and write the current World's mixer, so pause and volume do not belong to a listener and outlast
 * it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

AudioListener::AudioListener(GameObject& owner) : Component(owner) {}

AudioListener::~AudioListener() {
    if (auto* mixer = GetWorld().FindModule<AudioMixer>()) mixer->RemoveListener(this);
}

void AudioListener::OnEnable() {
    GetWorld().Module<AudioMixer>().AddListener(this);
}

void AudioListener::OnDisable() {
    if (auto* mixer = GetWorld().FindModule<AudioMixer>()) mixer->RemoveListener(this);
}

void AudioListener::SetPause(bool paused) {
    World::Current().Module<AudioMixer>().paused = paused;
}
bool AudioListener::Pause() {
    return World::Current().Module<AudioMixer>().paused;
}
void AudioListener::SetVolume(float volume) {
    // Held to 0..1, so this volume can lower a source's gain but not raise it.
    World::Current().Module<AudioMixer>().listenerVolume = Clamp01(volume);
}
float AudioListener::Volume() {
    return World::Current().Module<AudioMixer>().listenerVolume;
}

}  // namespace engine
