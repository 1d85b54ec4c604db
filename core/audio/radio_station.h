#pragma once

#include <string>
#include <vector>

#include "core/utilities/base_list_scriptable.h"
#include "engine/audio/audio_clip.h"

namespace game::core {

// One station of the car radio. Its play state lives in the data asset, so it persists for the
// application's life.
struct RadioStation {
    std::string Name;
    std::string LogoSprite;
    std::vector<const engine::AudioClip*> AudioClips;
    int CurrentClipIndex = 0;
    // The station was listened to before.
    bool StationEnabled = false;
    // Physics-clock seconds when it was left, and the playback position then.
    float LastTime = 0;
    float LastClipTime = 0;
};

// The stations of the radio.
class MusicList : public BaseListScriptable<RadioStation> {
public:
    MusicList() : BaseListScriptable<RadioStation>(std::vector<RadioStation>{}) {}
    explicit MusicList(std::vector<RadioStation> stations) : BaseListScriptable<RadioStation>(std::move(stations)) {}
};

}  // namespace game::core
