/*
 * GetClip scans clips in order and returns a pointer into that vector, so changing the list can
 * leave it dangling.
 */
#include "core/audio/audio_container_so.h"

#include "engine/core/log.h"

namespace game::core {

const AudioClip* AudioContainerSO::GetClip(const std::string& name) const {
    for (const AudioClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    engine::Log::Warning("Audio not found");
    return nullptr;
}

}  // namespace game::core
