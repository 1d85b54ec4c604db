/*
 * Drives the radio, the background music, the ambient zones and the underwater effect in small
 * engine worlds and checks what reaches the audio sources, the log and the render settings. Each
 * test owns its world and wires up components by hand, through the Radio and Zone fixtures or in
 * its body. Clips are added to the mixer first, since stations and ambient points hold pointers to
 * them. Fades, song changes and zone switches depend on time, so the tests move the player or an
 * input and then let the world run before they look.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/audio/ambient_sound_point.h"
#include "core/audio/background_music.h"
#include "core/audio/radio_manager.h"
#include "core/audio/radio_station.h"
#include "core/audio/sound_manager.h"
#include "core/audio/underwater_effect.h"
#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/virtual_input.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scenes/scene_system.h"
#include "interface/log/in_game_log_manager.h"

namespace game::core {
namespace {

// A car radio with two stations of two 180 s songs each (and a one-song station), playing on
// the background music's source.
struct Radio {
    // Declared first so that it exists before the constructor creates objects in it and is
    // destroyed after the other members.
    engine::World world;
    // The radio keeps a pointer to this list, so the list has to live as long as the fixture does.
    MusicList stations;
    RadioManager* radio = nullptr;
    engine::AudioSource* source = nullptr;
    interface::InGameLogManager* log = nullptr;

    Radio() {
        engine::AudioMixer& mixer = world.Module<engine::AudioMixer>();
        const engine::AudioClip* a = mixer.AddClip("a", 180);
        const engine::AudioClip* b = mixer.AddClip("b", 180);
        const engine::AudioClip* c = mixer.AddClip("c", 180);
        const engine::AudioClip* d = mixer.AddClip("d", 180);
        stations.Add({"Rock FM", "rock", {a, b}});
        stations.Add({"Jazz FM", "jazz", {c, d}});
        engine::GameObject& music = engine::GameObject::Create("BackgroundMusic");
        source = &music.AddComponent<engine::AudioSource>();
        // Keeps the source silent until the radio or the music starts it, so that IsPlaying tells
        // something in the tests.
        source->playOnAwake = false;
        music.AddComponent<BackgroundMusic>();
        log = &engine::GameObject::Create("Log").AddComponent<interface::InGameLogManager>();
        radio = &engine::GameObject::Create("Radio").AddComponent<RadioManager>();
        // Set before the first step, so the radio has its stations by the time the world runs.
        radio->m_Stations = &stations;
        world.Step();
    }
    // Looks the station up anew on each call, so after a switch it gives the new one; a test that
    // needs the old index has to save it first.
    RadioStation& Station() { return stations.Item(radio->CurrentStation()); }
};

// A station seems to go on playing while another one is tuned in: the time away is added to the
// position where it was left.
TEST(RadioManagerTest, ComingBackResumesWhereTheStationWouldBeNow) {
    Radio r;
    r.radio->EnableRadio();
    ASSERT_TRUE(r.radio->IsOn());
    ASSERT_TRUE(r.source->IsPlaying());
    EXPECT_EQ(r.log->Queued().back(), r.Station().Name);
    const int first = r.radio->CurrentStation();
    const int clip = r.Station().CurrentClipIndex;
    // Song at 10 s, then 30 s on the other station: coming back has to land at 40 s in the same
    // song.
    r.source->SetTime(10);
    r.radio->NextStation();
    EXPECT_NE(r.radio->CurrentStation(), first);
    r.world.RunFor(30);
    r.radio->PrevStation();
    EXPECT_EQ(r.radio->CurrentStation(), first);
    EXPECT_EQ(r.Station().CurrentClipIndex, clip);
    EXPECT_NEAR(r.source->Time(), 40.0f, 0.1f);

    // Gone for longer than the rest of the song: another song at some place in it.
    r.radio->NextStation();
    // 40 s plus 175 s is 215 s, past the end of the 180 s song, so the station can't resume it and
    // has to pick its other one.
    r.world.RunFor(175);
    r.radio->PrevStation();
    EXPECT_NE(r.Station().CurrentClipIndex, clip);
    // The new song starts at some unknown place, but at least 1.5 s before its end at 180 s.
    EXPECT_LE(r.source->Time(), 178.5f);
}

// Covers the two short lists: with one song the rule against repeating can't hold, and with no
// song there is nothing to start.
TEST(RadioManagerTest, AOneSongStationAlwaysPicksItAndAnEmptyOneIsSilent) {
    Radio r;
    RadioStation single{"Solo", "", {r.world.Module<engine::AudioMixer>().Clip("a")}};
    // Marks the only song as the current one. A pick that insisted on a different index would find
    // none, so 0 has to come back each time.
    single.CurrentClipIndex = 0;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.radio->GetRandomIndex(single), 0);
    MusicList empty;
    empty.Add({"Static", "", {}});
    r.radio->m_Stations = &empty;
    r.radio->EnableRadio();
    EXPECT_FALSE(r.source->IsPlaying());
}

// The axis only arms a switch; the change comes when it returns to zero, so ten steps of holding
// still count as one press.
TEST(RadioManagerTest, HoldingTheRadioControlSwitchesOnceOnRelease) {
    Radio r;
    r.radio->EnableRadio();
    const int first = r.radio->CurrentStation();
    engine::VirtualInput& input = engine::VirtualInput::Current();
    input.SetAxis("Radio", 1);
    r.world.Step(10);
    EXPECT_EQ(r.radio->CurrentStation(), first);
    input.SetAxis("Radio", 0);
    r.world.Step(3);
    // With two stations the next index wraps: from 0 to 1, and from 1 back to 0.
    EXPECT_EQ(r.radio->CurrentStation(), (first + 1) % 2);
    input.SetAxis("Radio", -1);
    r.world.Step(5);
    input.SetAxis("Radio", 0);
    r.world.Step(3);
    EXPECT_EQ(r.radio->CurrentStation(), first);
    r.radio->DisableRadio();
    EXPECT_FALSE(r.source->IsPlaying());
}

// The quest clip and the radio share one source, so starting the clip turns the radio off and
// EnableRadio has no effect until the clip is stopped.
TEST(RadioManagerTest, ATimedQuestBlocksTheRadio) {
    Radio r;
    BackgroundMusic* music = BackgroundMusic::Instance();
    music->TimeQuestClip = r.world.Module<engine::AudioMixer>().Clip("d");
    r.radio->EnableRadio();
    music->PlayTimeQuestClip();
    EXPECT_FALSE(r.radio->IsOn());
    EXPECT_TRUE(r.source->loop);
    r.radio->EnableRadio();
    EXPECT_FALSE(r.radio->IsOn());
    // Stopping the clip leaves the source silent; the radio does not come back by itself and has
    // to be enabled again.
    music->StopTimeQuestClip();
    EXPECT_FALSE(r.source->IsPlaying());
    r.radio->EnableRadio();
    EXPECT_TRUE(r.radio->IsOn());
}

// Follows one music player through menu, menu again and game. The same pointer is used throughout,
// so the player has to survive each scene load.
TEST(BackgroundMusicTest, PlaysItsListOnlyInTheMenuOfAMeasuredDevice) {
    engine::World world;
    engine::AudioMixer& mixer = world.Module<engine::AudioMixer>();
    std::vector<const engine::AudioClip*> songs = {mixer.AddClip("s1", 5), mixer.AddClip("s2", 5)};
    // Runs on each load of the menu, so the second load creates another player next to the
    // surviving one.
    world.scenes.Register("Menu", [&](engine::Scene&) {
        engine::GameObject& g = engine::GameObject::Create("BackgroundMusic");
        g.AddComponent<engine::AudioSource>().playOnAwake = false;
        g.AddComponent<BackgroundMusic>().Clips = songs;
    });
    world.scenes.Register("Game", [](engine::Scene&) {});
    // Stored before the menu loads, because the player plays its list only when this flag is set.
    BaseProfile::StoreValue<bool>(true, "PerformanceDetected");
    engine::SceneManager::LoadScene("Menu");
    world.Step(3);
    BackgroundMusic* music = BackgroundMusic::Instance();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->PlaysClips());
    EXPECT_TRUE(music->GetAudioSource()->IsPlaying());
    const engine::AudioClip* firstSong = music->GetAudioSource()->Clip();
    // Songs last 5 s, so after 5.5 s the first has ended, and with two in the list the next has to
    // be the other.
    world.RunFor(5.5);
    EXPECT_NE(music->GetAudioSource()->Clip(), firstSong);  // never the same song twice running

    // Back in the menu a second player goes; in the city the music does not restart itself.
    engine::SceneManager::LoadScene("Menu");
    world.Step(2);
    EXPECT_EQ(BackgroundMusic::Instance(), music);
    EXPECT_EQ(engine::FindObjectsOfType<BackgroundMusic>().size(), 1u);
    engine::SceneManager::LoadScene("Game");
    world.Step(2);
    EXPECT_FALSE(music->PlaysClips());
    world.RunFor(2);
    EXPECT_FALSE(music->GetAudioSource()->IsPlaying());
    SoundManager::instance().SetMusicValue(0.8f);
    // The source gets half of the music setting: 0.8 gives 0.4.
    EXPECT_FLOAT_EQ(music->GetAudioSource()->volume, 0.4f);
}

// A sphere zone of radius 10 at the origin with one sound, and the player on the x axis.
struct Zone {
    engine::World world;
    // Created by its initializer, so it has to stay below world: members are built in the order of
    // declaration, and the object needs a world to live in.
    engine::GameObject& playerObject = engine::GameObject::Create("Player");
    AmbientSoundPoint* zone = nullptr;
    // The zone fills in this source while the world runs, so it is of use only after the
    // constructor's RunFor.
    engine::AudioSource* Source() { return zone->AmbientPoints[0].AudioSource.Get(); }

    Zone() {
        const engine::AudioClip* birds = world.Module<engine::AudioMixer>().AddClip("birds", 20);
        zone = &engine::GameObject::Create("Park").AddComponentWith<AmbientSoundPoint>([&](AmbientSoundPoint& z) {
            z.SwitchingDistance = 10;
            z.player = &playerObject.GetTransform();
            AmbientPoint point;
            point.AmbientSound = birds;
            point.MinVolume = 0.1f;
            point.MaxVolume = 0.9f;
            z.AmbientPoints.push_back(point);
        });
        // 30 is well outside the radius of 10, so every test on this fixture starts with a silent
        // zone.
        playerObject.GetTransform().SetPosition({30, 0, 0});
        world.RunFor(1);
    }
};

// Walks the player outward through the zone: at 8.9 the sound swells, at 9.5 it still plays but
// fades, and at 10.5 it is off. The fading rim thus lies inside the radius of 10.
TEST(AmbientSoundPointTest, SwellsInsideFadesAtTheRimAndStopsOutside) {
    Zone z;
    ASSERT_NE(z.Source(), nullptr);
    EXPECT_FALSE(z.Source()->IsPlaying());
    // Each source sits on an object named after the zone and the index of its point.
    EXPECT_EQ(z.Source()->GetGameObject().Name(), "Park_0");
    z.playerObject.GetTransform().SetPosition({8.9f, 0, 0});
    z.world.RunFor(3);
    EXPECT_TRUE(z.zone->IsPlaying());
    EXPECT_FALSE(z.zone->Muting());
    const float swelling = z.Source()->volume;
    // Has to have climbed above the point's MinVolume of 0.1, which shows that the volume moves
    // and isn't merely set to its floor.
    EXPECT_GT(swelling, 0.1f);
    z.playerObject.GetTransform().SetPosition({9.5f, 0, 0});
    z.world.RunFor(6);
    EXPECT_TRUE(z.zone->IsPlaying());
    EXPECT_TRUE(z.zone->Muting());
    EXPECT_LT(z.Source()->volume, swelling);
    z.playerObject.GetTransform().SetPosition({10.5f, 0, 0});
    z.world.RunFor(1);
    EXPECT_FALSE(z.zone->IsPlaying());
    EXPECT_FALSE(z.Source()->IsPlaying());
}

// With the game sound muted the zone volume is zero, and a single Fade call reports completion and
// leaves the source at zero instead of easing down over time.
TEST(AmbientSoundPointTest, MutedGameSoundEndsAFadeAtOnce) {
    Zone z;
    SoundManager::instance().SetSoundValue(0.5f);
    EXPECT_FLOAT_EQ(z.zone->ZoneVolume(), 0.5f);
    SoundManager::instance().SetGameSoundMuted(true);
    EXPECT_EQ(z.zone->ZoneVolume(), 0.0f);
    EXPECT_TRUE(z.zone->Fade(true));
    EXPECT_EQ(z.Source()->volume, 0.0f);
}

// The setting has to be taken as it is each time it arrives. If it were multiplied into the zone
// volume, 0.5 set twice would give 0.25.
TEST(AmbientSoundPointTest, TheZoneFollowsTheSoundSettingWithoutSquaringIt) {
    Zone z;
    SoundManager& sound = SoundManager::instance();
    sound.SetSoundValue(0.5f);
    // A pause and resume, and the settings screen, set the same value again.
    sound.SetGameSoundMuted(true);
    sound.SetGameSoundMuted(false);
    EXPECT_FLOAT_EQ(z.zone->ZoneVolume(), 0.5f);
    sound.SetSoundValue(0.5f);
    EXPECT_FLOAT_EQ(z.zone->ZoneVolume(), 0.5f);
}

// The pool hands out 30 objects for 31 points, so only the point at index 30 stays without a
// source. The zone has to live with that null and go on with the others.
TEST(AmbientSoundPointTest, AFullPoolSkipsOnlyTheSoundsThatFindNoObject) {
    engine::World world;
    world.prefabs.Register("Birdsong", []() -> engine::GameObject& { return engine::GameObject::Create("Birdsong"); });
    engine::GameObject::Create("Pools").AddComponent<PoolManager>();
    engine::GameObject& playerObject = engine::GameObject::Create("Player");
    playerObject.GetTransform().SetPosition({5, 0, 0});
    auto& zone = engine::GameObject::Create("Park").AddComponentWith<AmbientSoundPoint>([&](AmbientSoundPoint& z) {
        z.AmbiantPointPrefab = engine::Prefab{"Birdsong"};
        z.player = &playerObject.GetTransform();
        z.AmbientPoints.resize(31);  // one more than the pool holds
    });
    engine::LogCapture log;
    world.RunFor(1.2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Birdsong exceed maximum object count 30"));
    // Running out of pooled objects is worth a warning but must not turn into errors from the
    // point left empty.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (size_t i = 0; i < 30; ++i) EXPECT_NE(zone.AmbientPoints[i].AudioSource.Get(), nullptr) << i;
    EXPECT_EQ(zone.AmbientPoints[30].AudioSource.Get(), nullptr);
    EXPECT_TRUE(zone.IsPlaying());  // the rest of the zone works
}

// The camera at height 0 is under water once the depth is set to 1, and at height 5 it is above.
// Going under swaps fog and clear flags; coming up has to bring back the scene's own fog.
TEST(UnderwaterEffectTest, FogAndBackgroundFollowTheSurface) {
    engine::World world;
    // Set before the effect exists, so the test can tell the restored colour from the water's.
    engine::RenderSettings::Current().fogColor = {0.7f, 0.7f, 0.7f, 1};
    engine::Camera& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    UnderwaterEffect& water = engine::GameObject::Create("Water").AddComponent<UnderwaterEffect>();
    water.gameCamera = &camera;
    EXPECT_EQ(UnderwaterEffect::Instance(), &water);
    water.SetDepth(1);
    world.Step();
    EXPECT_TRUE(water.EffectEnabled());
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, water.FogColor);
    EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::SolidColor);
    // At this depth the fog starts at a quarter of the configured distance.
    EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogStartDistance, 0.25f * water.FogStartDistance);
    camera.GetTransform().SetPosition({0, 5, 0});
    world.Step();
    EXPECT_FALSE(water.EffectEnabled());
    EXPECT_EQ(engine::RenderSettings::Current().fogColor, engine::Color(0.7f, 0.7f, 0.7f, 1));
    EXPECT_EQ(camera.clearFlags, engine::CameraClearFlags::Depth);
}

}  // namespace
}  // namespace game::core

namespace game::core {
namespace {

// A box zone goes by contact with its trigger rather than by distance to the player, so this
// player carries a collider and a body.
TEST(AmbientSoundPointTest, ABoxZoneStartsOnContactAndFadesOutAfterLeaving) {
    engine::World world;
    const engine::AudioClip* traffic = world.Module<engine::AudioMixer>().AddClip("traffic", 20);
    engine::GameObject& walker = engine::GameObject::Create("Player");
    walker.GetTransform().SetPosition({0, 0, 12});
    walker.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    engine::Rigidbody& body = walker.AddComponent<engine::Rigidbody>();
    // A kinematic body ignores forces and goes where MovePosition sends it, so gravity can't carry
    // the walker away between the checks.
    body.SetIsKinematic(true);
    AmbientSoundPoint& zone =
        engine::GameObject::Create("Crossing").AddComponentWith<AmbientSoundPoint>([&](AmbientSoundPoint& z) {
            z.CurrZoneType = AmbientSoundPoint::ZoneType::Box;
            z.BoxRect = {6, 6, 6};
            z.player = &walker.GetTransform();
            AmbientPoint point;
            point.AmbientSound = traffic;
            point.MinVolume = 0;
            point.MaxVolume = 0.8f;
            z.AmbientPoints.push_back(point);
        });
    world.RunFor(1.2);
    ASSERT_TRUE(zone.BoxTrigger);
    // The switching distance follows from the box: sides of 6 give 6.
    EXPECT_FLOAT_EQ(zone.SwitchingDistance, 6.0f);
    EXPECT_FALSE(zone.IsPlaying());
    body.MovePosition({0, 0, 0});
    world.RunFor(3);
    EXPECT_TRUE(zone.IsPlaying());
    engine::AudioSource* source = zone.AmbientPoints[0].AudioSource.Get();
    EXPECT_TRUE(source->IsPlaying());
    const float loud = source->volume;
    EXPECT_GT(loud, 0.0f);
    body.MovePosition({0, 0, 12});
    world.RunFor(0.5);
    // The zone counts as off soon after the walker leaves, while its source may still be fading;
    // the two states are therefore checked apart.
    EXPECT_FALSE(zone.IsPlaying());
    EXPECT_LT(source->volume, loud);
    world.RunFor(30);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace game::core
