/*
 * Creates the sound objects of the game scene and the music player of the menu. Each step pulls
 * its rows from a JSON table, turns clip names into the mixer's clips and hands the result to a
 * new component. Radio, ambient zones and menu music share the table behind CityAudio, whose first
 * read also fills the mixer, so a step must call CityAudio before it looks up a clip. Missing
 * tables, HUD objects or cameras leave a part out or a field unset, and the rest of the scene is
 * still built.
 */
#include <string>
#include <vector>

#include "content/scenes/city_audio.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_assets.h"
#include "content/scenes/scene_parts.h"
#include "core/audio/ambient_sound_point.h"
#include "core/audio/audio_manager.h"
#include "core/audio/background_music.h"
#include "core/audio/point_sound_manager.h"
#include "core/audio/radio_manager.h"
#include "core/audio/radio_station.h"
#include "core/audio/underwater_effect.h"
#include "core/scenes/constants.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace content {
namespace {

using game::core::Constants;

// The mixer's clip of that name; none for no name.
const engine::AudioClip* ClipNamed(engine::World& world, const std::string& name) {
    // An empty name means that no clip was asked for, so the mixer is not searched. Callers must
    // expect null here and for a name the mixer does not know.
    if (name.empty()) return nullptr;
    return world.Module<engine::AudioMixer>().Clip(name);
}

// The named effects and music, and the positional sounds by kind.
void BuildSoundTables(engine::Scene&) {
    engine::World& world = engine::World::Current();
    // The two tables are independent: if one cannot be loaded, its manager is not created, while
    // the other still is.
    if (auto table = world.resources.LoadJson("Audio/AudioManager")) {
        auto& audio = engine::GameObject::Create("AudioManager").AddComponent<game::core::AudioManager>();
        audio.ReadClipLists(*table);
        engine::GameObject& sfx = engine::GameObject::Create("Sfx");
        // Effects and music get separate sources on separate objects, both silent until something
        // plays them. The manager is given the objects, not the AudioSource components.
        sfx.AddComponent<engine::AudioSource>().playOnAwake = false;
        engine::GameObject& music = engine::GameObject::Create("MusicSource");
        music.AddComponent<engine::AudioSource>().playOnAwake = false;
        audio.soundSource = &sfx;
        audio.musicSource = &music;
    }
    if (auto sounds = world.resources.LoadJson("Audio/PointSounds")) {
        // Parsed before the object exists, so that the callback below can move the finished list
        // into the component.
        auto configs = game::core::PointSoundManager::ReadClipConfigs(*sounds);
        engine::GameObject::Create("PointSoundManager")
            .AddComponentWith<game::core::PointSoundManager>([&](game::core::PointSoundManager& p) {
                p.AudioClips = std::move(configs);
                p.pointSound = {kPointSoundTemplate};
                p.SamplePointSound3D = {kPointSound3DTemplate};
            });
    }
}

// The car radio's stations live as long as the game, so a station goes on where it would be.
game::core::MusicList& Stations(engine::World& world) {
    // The list is built on the first call and kept by SceneAssets under "Radio"; later calls
    // return the same list. This is what lets a reloaded game scene pick up the stations it had
    // before.
    return *SceneAssets::Of(world).Named<game::core::MusicList>("Radio", [&world] {
        std::vector<game::core::RadioStation> stations;
        // CityAudio is evaluated before the loop body runs, so the mixer already holds the table's
        // clips when ClipNamed asks for them.
        for (const StationRow& entry : CityAudio(world).stations) {
            game::core::RadioStation station;
            station.Name = entry.name;
            station.LogoSprite = entry.logo;
            for (const std::string& clip : entry.clips) {
                // An unknown clip is dropped from its station. The station itself stays in the
                // list, even if none of its clips were found.
                if (const engine::AudioClip* c = ClipNamed(world, clip)) station.AudioClips.push_back(c);
            }
            stations.push_back(std::move(station));
        }
        return std::make_shared<game::core::MusicList>(std::move(stations));
    });
}

void BuildRadio(engine::Scene&) {
    engine::World& world = engine::World::Current();
    game::core::MusicList& stations = Stations(world);
    engine::GameObject::Create("RadioManager").AddComponentWith<game::core::RadioManager>([&](auto& radio) {
        // Points into the shared list, which outlives this scene's RadioManager; nothing is
        // copied.
        radio.m_Stations = &stations;
        // The panel is hidden until the radio plays.
        if (engine::GameObject* panel = HudObject("RadioPanel")) {
            // The logo and the name are looked up only under a panel that was found, and each may
            // be absent by itself. Without the panel the radio is still created, with all three
            // fields left unset.
            radio.RadioPanel = panel;
            if (engine::GameObject* logo = HudObject("RadioPanel/RadioLogo"))
                radio.RadioLogoImage = logo->GetComponent<engine::Image>();
            if (engine::GameObject* name = HudObject("RadioPanel/RadioName"))
                radio.RadioNameText = name->GetComponent<engine::Text>();
        }
    });
}

// Ambient zones at street crossings; their looping sources come from the pools.
void BuildAmbientZones(engine::Scene&) {
    engine::World& world = engine::World::Current();
    engine::GameObject* city = engine::GameObject::Find(kCity);
    // The zones are placed relative to the city, so without one there is nothing to build.
    if (city == nullptr) return;
    // One parent shared by the sources of all zones. It stands outside the city object, so the
    // sources are not children of their zones.
    engine::GameObject& sources = engine::GameObject::Create("AmbientSources");
    for (const AmbientZoneRow& entry : CityAudio(world).ambientZones) {
        engine::GameObject& zone = engine::GameObject::Create(entry.name);
        zone.GetTransform().SetParent(&city->GetTransform(), false);
        // Street numbers become positions local to the city: [3, 4] gives x = 0 and z = -168 + 4 *
        // 56 = 56, one unit above the ground. Indexing is possible because AmbientZoneRow::Visit
        // rejects a street list that does not hold exactly two numbers.
        zone.GetTransform().SetLocalPosition({StreetCentre(entry.street[0]), 1, StreetCentre(entry.street[1])});
        zone.AddComponentWith<game::core::AmbientSoundPoint>([&](game::core::AmbientSoundPoint& z) {
            z.CurrZoneType = entry.kind;
            z.SwitchingDistance = entry.radius;
            // The size is optional, and BoxRect keeps its default without it. When present it has
            // three numbers, as checked on reading.
            if (entry.size) z.BoxRect = {(*entry.size)[0], (*entry.size)[1], (*entry.size)[2]};
            z.AmbiantPointPrefab = {kAmbientPointTemplate};
            z.pointsParent = &sources.GetTransform();
            for (const AmbientSoundRow& sound : entry.sounds) {
                game::core::AmbientPoint point;
                point.Name = sound.name;
                // May be null for an empty or unknown name. Unlike a radio clip, the point is
                // added anyway, with its name and volumes.
                point.AmbientSound = ClipNamed(world, sound.clip);
                point.MinVolume = sound.min;
                point.MaxVolume = sound.max;
                z.AmbientPoints.push_back(std::move(point));
            }
        });
    }
}

// The fog and background switch under water, on the game camera.
void BuildUnderwater(engine::Scene&) {
    engine::GameObject& effect = engine::GameObject::Create("UnderwaterEffect");
    effect.AddComponentWith<game::core::UnderwaterEffect>([](game::core::UnderwaterEffect& u) {
        // With no main camera in the scene the effect is created all the same and gameCamera stays
        // unset.
        if (engine::GameObject* main = engine::GameObject::Find(kMainCamera))
            u.gameCamera = main->GetComponent<engine::Camera>();
    });
}

// The one music player of the run, made with the menu (a later copy removes itself).
void BuildBackgroundMusic(engine::Scene&) {
    engine::World& world = engine::World::Current();
    // Fetched first because reading the table registers the clips that the callback looks up.
    const CityAudioTable& table = CityAudio(world);
    engine::GameObject& music = engine::GameObject::Create("BackgroundMusic");
    music.AddComponent<engine::AudioSource>().playOnAwake = false;
    music.AddComponentWith<game::core::BackgroundMusic>([&](game::core::BackgroundMusic& m) {
        for (const std::string& clip : table.menuPlaylist) {
            // Unknown names are skipped, so the playlist holds no null entries; the quest clip
            // below can be null.
            if (const engine::AudioClip* c = ClipNamed(world, clip)) m.Clips.push_back(c);
        }
        m.TimeQuestClip = ClipNamed(world, table.timeQuestClip);
    });
}

}  // namespace

void RegisterAudioParts(SceneParts& parts) {
    const std::string game = Constants::SceneName(Constants::Scenes::Game);
    parts.Add(game, PartOrder::Audio, "sound tables", BuildSoundTables);
    parts.Add(game, PartOrder::Audio, "radio", BuildRadio);
    parts.Add(game, PartOrder::Audio, "underwater", BuildUnderwater);
    // Uses the Dressing step, unlike the other sounds, because the zones need the city object to
    // hang from.
    parts.Add(game, PartOrder::Dressing, "ambient zones", BuildAmbientZones);
    parts.Add(Constants::SceneName(Constants::Scenes::Menu), PartOrder::Audio, "background music",
              BuildBackgroundMusic);
}

}  // namespace content
