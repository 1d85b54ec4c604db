#pragma once

#include <string>
#include <vector>

#include "core/audio/audio_playback.h"

namespace game::core {

// A data asset of clips looked up by name.
class AudioContainerSO {
public:
    // The first clip of the name; logs "Audio not found" and gives null when there is none.
    const AudioClip* GetClip(const std::string& name) const;

    std::vector<AudioClip> clips;
};

}  // namespace game::core
