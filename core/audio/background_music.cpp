/*
 * Runs one audio source that outlives scene changes and serves both the menu playlist and the
 * timed quest clip. Awake claims the single instance, then subscribes to the music volume and to
 * scene loads. Each scene load decides again whether the playlist may run and stops the source;
 * FixedUpdate then starts a clip whenever the playlist is allowed and the source is silent.
 */
#include "core/audio/background_music.h"

#include <algorithm>

#include "core/audio/radio_manager.h"
#include "core/audio/sound_manager.h"
#include "core/persistence/base_profile.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/math/rng.h"
#include "engine/scenes/scene_system.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::core {

bool BackgroundMusic::DecidePlayClips() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    return active != nullptr && active->Name() == Constants::SceneName(Constants::Scenes::Menu) &&
           BaseProfile::ResolveValue<bool>("PerformanceDetected", false);
}

void BackgroundMusic::Awake() {
    playClips = DecidePlayClips();
    // A later copy destroys its whole game object and returns before it subscribes to anything, so
    // the first one keeps the source and the listeners.
    if (!engine::Instance<BackgroundMusic>::ClaimFirst(*this)) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::DontDestroyOnLoad(GetGameObject());
    _thisAudio.Reset(GetGameObject().GetComponent<engine::AudioSource>());
    SoundManager& sound = SoundManager::instance();
    if (engine::AudioSource* source = _thisAudio.Get()) source->volume = sound.GetMusicValue();
    musicListener = sound.AddValueChangeListener(SoundManager::SoundType::Music, [this](float value) {
        if (engine::AudioSource* source = _thisAudio.Get()) source->volume = MusicVolumeFactor * value;
    });
    sceneListener = engine::SceneManager::SceneLoaded().Join([this](engine::Scene&, engine::LoadSceneMode) {
        playClips = DecidePlayClips();
        if (engine::AudioSource* source = _thisAudio.Get()) source->Stop();
    });
}

void BackgroundMusic::FixedUpdate() {
    engine::AudioSource* source = _thisAudio.Get();
    // Polling for silence is what moves the playlist on: when a clip ends, the next fixed step
    // picks another.
    if (playClips && source != nullptr && !source->IsPlaying()) PlayOther();
}

void BackgroundMusic::PlayOther() {
    engine::AudioSource* source = _thisAudio.Get();
    if (source == nullptr || Clips.empty()) return;
    const int count = static_cast<int>(Clips.size());
    int index = engine::Rng::Range(0, count);
    // A repeat moves on one place and wraps round: with 3 clips, drawing index 2 again gives (2 +
    // 1) % 3 = 0. With a single clip the result is 0 again, so that clip repeats.
    if (Clips[static_cast<size_t>(index)] == lastClip) index = (index + 1) % count;
    lastClip = Clips[static_cast<size_t>(index)];
    source->SetClip(lastClip);
    source->Play();
}

void BackgroundMusic::PlayTimeQuestClip() {
    if (RadioManager* radio = RadioManager::Instance()) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    if (engine::AudioSource* source = _thisAudio.Get()) {
        source->SetClip(TimeQuestClip);
        // Looping keeps the source playing, so the silence check in FixedUpdate does not replace
        // the quest clip.
        source->loop = true;
        source->Play();
    }
}

void BackgroundMusic::StopTimeQuestClip() {
    RadioManager* radio = RadioManager::Instance();
    if (radio != nullptr) radio->BlockRadio = false;
    if (engine::AudioSource* source = _thisAudio.Get()) {
        // Stopped before the radio is enabled below, because the radio borrows this same source
        // and a later Stop could silence it.
        source->Stop();
        source->loop = false;
    }
    // Back in a car, its radio plays again.
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (radio != nullptr && interactions != nullptr && interactions->inVehicle) radio->EnableRadio();
}

}  // namespace game::core
