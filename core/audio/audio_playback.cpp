#include "core/audio/audio_playback.h"

#include "core/audio/engine_audio_playback.h"
#include "engine/core/world.h"

namespace game::core {
namespace {

struct InstalledPlayback : engine::WorldModule {
    explicit InstalledPlayback(engine::World&) {}
    AudioPlayback* playback = nullptr;
    EngineAudioPlayback engine;
};

}  // namespace

AudioPlayback* AudioPlayback::Current() {
    engine::World* world = engine::World::CurrentPtr();
    if (world == nullptr) return nullptr;
    InstalledPlayback& installed = world->Module<InstalledPlayback>();
    return installed.playback != nullptr ? installed.playback : &installed.engine;
}

void AudioPlayback::Install(AudioPlayback* playback) {
    engine::World::Current().Module<InstalledPlayback>().playback = playback;
}

}  // namespace game::core
