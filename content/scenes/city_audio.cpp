/*
 * Maps the "Audio/City" table to its row structs and loads it on first use. The Visit methods name
 * the JSON fields and check list lengths, so later code can index them. CityAudio keeps the result
 * with the World's scene assets and registers its clips in the mixer in the same step.
 */
#include "content/scenes/city_audio.h"

#include <memory>

#include "content/scenes/scene_assets.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"

namespace content {

void StationRow::Visit(engine::Fields& f) {
    f("name", name);
    f("logo", logo);
    f("clips", clips);
}

void AmbientSoundRow::Visit(engine::Fields& f) {
    f("name", name);
    f("clip", clip);
    f("min", min);
    f("max", max);
}

void AmbientZoneRow::Visit(engine::Fields& f) {
    f("name", name);
    f("kind", kind);
    f.Required("street", street);
    // Checked only while reading, because Visit can also run in other modes.
    if (f.IsReading() && street.size() != 2) f.Reject("street", "a crossing is two street numbers");
    f("radius", radius);
    f("size", size);
    if (f.IsReading() && size && size->size() != 3) f.Reject("size", "a box is three numbers");
    f.Rows("sounds", sounds);
}

void CityAudioTable::Visit(engine::Fields& f) {
    f.Rows("clips", clips);
    f.Rows("stations", stations);
    f.Rows("ambientZones", ambientZones);
    f("menuPlaylist", menuPlaylist);
    f("timeQuestClip", timeQuestClip);
}

const CityAudioTable& CityAudio(engine::World& world) {
    auto table = SceneAssets::Of(world).Named<CityAudioTable>("Audio/City", [&world] {
        auto table = std::make_shared<CityAudioTable>();
        auto json = world.resources.LoadJson("Audio/City");
        // Drops whatever a failed read had filled in, which leaves an empty table and no clips to
        // register.
        if (json && !engine::ReadRow(*json, *table, "Audio/City")) *table = {};
        engine::AudioMixer& mixer = world.Module<engine::AudioMixer>();
        // Inside the builder, so repeated calls to CityAudio do not add the clips again.
        for (const engine::AudioClip& clip : table->clips) mixer.AddClip(clip.name, clip.length);
        return table;
    });
    return *table;
}

}  // namespace content
