#include "core/audio/audio_playback.h"

#include "engine/core/world.h"

namespace game::core {
namespace {

struct InstalledPlayback : engine::WorldModule {
    explicit InstalledPlayback(engine::World&) {}
    AudioPlayback* playback = nullptr;
};

}  // namespace

AudioPlayback* AudioPlayback::Current() {
    engine::World* world = engine::World::CurrentPtr();
    if (world == nullptr) return nullptr;
    InstalledPlayback* installed = world->FindModule<InstalledPlayback>();
    return installed != nullptr ? installed->playback : nullptr;
}

void AudioPlayback::Install(AudioPlayback* playback) {
    engine::World::Current().Module<InstalledPlayback>().playback = playback;
}

}  // namespace game::core
