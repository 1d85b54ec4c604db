/*
 * Carries out the playback calls on the AudioSource component of the object given, looking it up
 * on each call and keeping no state. Clips arrive as a name and a length, and EngineClip turns
 * them into the mixer's own clips before anything plays. Objects without an audio source and clips
 * without a name are ignored.
 */
#include "core/audio/engine_audio_playback.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

namespace game::core {
namespace {

const engine::AudioClip* EngineClip(const AudioClip& clip) {
    // An empty name gives null before the current World is touched, and the callers take null as
    // nothing to play.
    if (!clip.IsSet()) return nullptr;
    engine::AudioMixer& mixer = engine::World::Current().Module<engine::AudioMixer>();
    // A clip the mixer already has is used as it is; the length in the game's row counts only when
    // the clip is added.
    if (mixer.HasClip(clip.name)) return mixer.Clip(clip.name);
    return mixer.AddClip(clip.name, clip.length);
}

}  // namespace

bool EngineAudioPlayback::HasSource(const engine::GameObject& object) const {
    return object.GetComponent<engine::AudioSource>() != nullptr;
}

void EngineAudioPlayback::Play(engine::GameObject& object, const AudioClip& clip, float volume, bool loop) {
    auto* source = object.GetComponent<engine::AudioSource>();
    // Resolved before the source is checked, so a named clip is added to the mixer even if this
    // object cannot play it.
    const engine::AudioClip* engineClip = EngineClip(clip);
    if (source == nullptr || engineClip == nullptr) return;
    // Clip, volume and loop are set before Play() so that the sound starts with them.
    source->SetClip(engineClip);
    source->volume = volume;
    source->loop = loop;
    source->Play();
}

void EngineAudioPlayback::PlayOneShot(engine::GameObject& object, const AudioClip& clip, float volume) {
    auto* source = object.GetComponent<engine::AudioSource>();
    const engine::AudioClip* engineClip = EngineClip(clip);
    // The volume goes with the shot, and the source's own clip, volume and loop fields are not
    // assigned here.
    if (source != nullptr && engineClip != nullptr) source->PlayOneShot(engineClip, volume);
}

void EngineAudioPlayback::SetVolume(engine::GameObject& object, float volume) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) source->volume = volume;
}

void EngineAudioPlayback::Stop(engine::GameObject& object) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) source->Stop();
}

void EngineAudioPlayback::Pause(engine::GameObject& object) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) source->Pause();
}

void EngineAudioPlayback::Resume(engine::GameObject& object) {
    if (auto* source = object.GetComponent<engine::AudioSource>()) source->UnPause();
}

void EngineAudioPlayback::PlayClipAtPoint(const AudioClip& clip, const engine::Vector3& position, float volume) {
    if (const engine::AudioClip* engineClip = EngineClip(clip)) {
        engine::AudioSource::PlayClipAtPoint(engineClip, position, volume);
    }
}

void EngineAudioPlayback::SetListenerPaused(bool paused) {
    engine::AudioListener::SetPause(paused);
}

}  // namespace game::core
