#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/ambient_sound_point.h"
#include "engine/audio/audio_clip.h"
#include "engine/json/json_fwd.h"

namespace engine {
class World;
}  // namespace engine

namespace content {

// A radio station: its clips by name.
struct StationRow {
    std::string name;
    std::string logo;
    std::vector<std::string> clips;
    void Visit(engine::Fields& f);
};

// A looping sound of an ambient zone.
struct AmbientSoundRow {
    std::string name;
    std::string clip;
    float min = 0;
    float max = 1;
    void Visit(engine::Fields& f);
};

// An ambient zone at a street crossing ("street": [x, z] in street numbers).
struct AmbientZoneRow {
    using ZoneType = game::core::AmbientSoundPoint::ZoneType;
    std::string name = "AmbientZone";
    ZoneType kind = ZoneType::Sphere;
    std::vector<int32_t> street;
    float radius = 10;
    std::optional<std::vector<float>> size;
    std::vector<AmbientSoundRow> sounds;
    void Visit(engine::Fields& f);
};

// The city's and the menu's music and ambience ("Audio/City"): clips for the mixer, radio
// stations, ambient zones, the menu's playlist and the timed quests' music.
struct CityAudioTable {
    std::vector<engine::AudioClip> clips;
    std::vector<StationRow> stations;
    std::vector<AmbientZoneRow> ambientZones;
    std::vector<std::string> menuPlaylist;
    std::string timeQuestClip;
    void Visit(engine::Fields& f);
};

// The World's table, read once (bad rows logged and left out); its clips are in the mixer.
const CityAudioTable& CityAudio(engine::World& world);

}  // namespace content
