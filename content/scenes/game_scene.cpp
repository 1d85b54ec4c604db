#include "camera_controls/camera/camera_manager.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "core/audio/audio_manager.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "core/quality/quality_manager.h"
#include "core/scenes/async_scene_loader.h"
#include "core/scenes/constants.h"
#include "core/scenes/game_manager.h"
#include "core/scenes/game_master.h"
#include "core/scenes/root_module.h"
#include "core/scenes/switch_scene_manager.h"
#include "core/world/sector_manager.h"
#include "core/world/stash_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "missions/extra/extra_mission_game_play.h"

namespace content {

namespace {

// The two modes' module root templates; their modules come with the subsystems that own them.
constexpr const char* kToiletModeRoot = "ToiletModeRoot";
constexpr const char* kTransformerModeRoot = "TransformerModeRoot";

void RegisterModeRoots(engine::World& world) {
    for (const char* name : {kToiletModeRoot, kTransformerModeRoot}) {
        if (world.prefabs.Has(name)) continue;
        world.prefabs.Register(name, [name]() -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create(name);
            root.AddComponent<game::core::RootModule>();
            return root;
        });
    }
}

void BuildCameras() {
    engine::GameObject& main = engine::GameObject::Create("Main Camera");
    main.SetTag(engine::Camera::MainCameraTag);
    main.GetTransform().SetPosition({0, 2, -5});
    engine::Camera& mainCamera = main.AddComponent<engine::Camera>();
    main.AddComponent<engine::AudioListener>();
    engine::GameObject& far = engine::GameObject::Create("FarCityCamera");
    engine::Camera& farCamera = far.AddComponent<engine::Camera>();
    farCamera.depth = -1;
    auto& cameras = engine::GameObject::Create("GameCamera").AddComponent<game::camera_controls::CameraManager>();
    cameras.MainCamera = &mainCamera;
    cameras.FarCityCamera = &farCamera;
}

// The city's sound tables: named effects and music, and the positional sounds by kind.
void BuildSound() {
    engine::World& world = engine::World::Current();
    if (auto table = world.resources.LoadJson("Audio/AudioManager")) {
        auto& audio = engine::GameObject::Create("AudioManager").AddComponent<game::core::AudioManager>();
        audio.ReadClipLists(*table);
        engine::GameObject& sfx = engine::GameObject::Create("Sfx");
        sfx.AddComponent<engine::AudioSource>().playOnAwake = false;
        engine::GameObject& music = engine::GameObject::Create("MusicSource");
        music.AddComponent<engine::AudioSource>().playOnAwake = false;
        audio.soundSource = &sfx;
        audio.musicSource = &music;
    }
    if (auto sounds = world.resources.LoadJson("Audio/PointSounds")) {
        auto configs = game::core::PointSoundManager::ReadClipConfigs(*sounds);
        engine::GameObject::Create("PointSoundManager")
            .AddComponentWith<game::core::PointSoundManager>(
                [&](game::core::PointSoundManager& p) { p.AudioClips = std::move(configs); });
    }
}

}  // namespace

void RegisterGameScene(engine::World& world) {
    RegisterModeRoots(world);
    world.scenes.Register(game::core::Constants::SceneName(game::core::Constants::Scenes::Game), [](engine::Scene&) {
        auto& mission =
            engine::GameObject::Create("ExtraMissionGamePlay").AddComponent<game::missions::ExtraMissionGamePlay>();
        engine::GameObject::Create("GameManager")
            .AddComponentWith<game::core::GameManager>(
                [&](game::core::GameManager& m) { m.extraMissionGamePlay = &mission; });
        engine::GameObject::Create("GameMaster")
            .AddComponentWith<game::core::GameMaster>([](game::core::GameMaster& m) {
                m.gameRoots.push_back({game::core::EGameMode::ZorvikToiletTPS, {kToiletModeRoot}});
                m.gameRoots.push_back({game::core::EGameMode::Transformer, {kTransformerModeRoot}});
            });
        BuildCameras();
        BuildSound();
        engine::GameObject::Create("PoolManager").AddComponent<game::core::PoolManager>();
        engine::GameObject::Create("SectorManager").AddComponent<game::core::SectorManager>();
        engine::GameObject& city = engine::GameObject::Create("City");
        BuildCityLayout();
        engine::GameObject::Create("StashManager").AddComponent<game::core::StashManager>().RootCity = &city;
        engine::GameObject::Create("QualityManager").AddComponent<game::core::QualityManager>();
        auto& switcher =
            engine::GameObject::Create("SwitchSceneManager").AddComponent<game::core::SwitchSceneManager>();
        if (engine::GameObject* canvas = engine::GameObject::Find(kLoadingCanvas))
            switcher.loader = canvas->GetComponent<game::core::AsyncSceneLoader>();
    });
}

}  // namespace content
