/*
 * Picks the playback that the sound code talks to: the installed pointer when one is set,
 * otherwise the engine-backed object stored beside it in the same instance.
 */
#include "core/audio/audio_playback.h"

#include "core/audio/engine_audio_playback.h"
#include "engine/core/instance.h"
#include "engine/json/fields.h"

namespace game::core {

void AudioClip::Visit(engine::Fields& f) {
    f.Required("name", name);
    f("length", length);
}

namespace {

struct InstalledPlayback {
    // Not owned. Null makes Current() fall back to the engine member below.
    AudioPlayback* playback = nullptr;
    EngineAudioPlayback engine;
};

}  // namespace

AudioPlayback* AudioPlayback::Current() {
    InstalledPlayback* installed = engine::Instance<InstalledPlayback>::Get();
    if (installed == nullptr) return nullptr;
    return installed->playback != nullptr ? installed->playback : &installed->engine;
}

void AudioPlayback::Install(AudioPlayback* playback) {
    engine::Instance<InstalledPlayback>::Require().playback = playback;
}

}  // namespace game::core
