/*
 * Runs a list of frames one after another: StartMove starts a frame's steps and its timer, a step
 * that ends itself calls CheckFrame, and StopFrame moves on to the next frame or to StopScene.
 * There are two exits: StopScene, after the last frame, runs callback, while StopAllFrame, reached
 * here by timeout or the player's death, runs fCallback. Both leave the death subscription and
 * clear init, which gates the timeout in Update.
 */
#include "core/scenes/cutscene_manager.h"

#include "camera_controls/input/cutscene_panel.h"
#include "core/scenes/cutscene.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::core {

void CutsceneManager::Init(std::function<void()> cb, std::function<void()> forcedCallback) {
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    player.Reset(interactions != nullptr ? interactions->Player() : nullptr);
    if (camera_controls::CutscenePanel* panel = camera_controls::CutscenePanel::Instance()) panel->Open();
    sceneIndex = 0;
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    init = true;
    StartMove();
    // The player's death ends the cut-scene, only while it runs. The body itself raises no
    // death event (it is marked dead first), so the death manager's announcement is heard.
    engine::Ref<CutsceneManager> self(this);
    // Holds a reference instead of the bare pointer, so a death announced after this manager is
    // gone does nothing.
    auto stop = [self](float) {
        if (self) self->StopAllFrame();
    };
    // The death manager is preferred; the body's own event is joined only when there is no death
    // manager.
    if (player::PlayerDieManager* deaths = player::PlayerDieManager::Instance()) {
        deathSub = deaths->PlayerDiedEvent.Join(stop);
    } else if (player::Player* body = player.Get()) {
        // The body's event carries no value, so a 0 fills the float that stop ignores.
        deathSub = body->DiedEvent.Join([stop] { stop(0); });
    }
}

void CutsceneManager::StartMove() {
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(Scenes.size())) return;
    Frame& frame = Scenes[static_cast<size_t>(sceneIndex)];
    for (const auto& step : frame.Scenes) {
        if (Cutscene* s = step.Get()) {
            s->Init(*this);
            s->StartScene();
        }
    }
    timer = frame.Time;
}

void CutsceneManager::CheckFrame(Cutscene& step) {
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(Scenes.size())) return;
    const Frame& frame = Scenes[static_cast<size_t>(sceneIndex)];
    // A main action ends the frame even while other steps still play; StopFrame then ends those.
    if (step.IsMainAction && frame.EndMainAction) {
        StopFrame();
        return;
    }
    // One step still playing keeps the frame open; empty references count as ended.
    for (const auto& s : frame.Scenes) {
        if (s && s->IsPlaying) return;
    }
    StopFrame();
}

void CutsceneManager::StopFrame() {
    if (sceneIndex < 0 || sceneIndex >= static_cast<int>(Scenes.size())) return;
    for (const auto& s : Scenes[static_cast<size_t>(sceneIndex)].Scenes) {
        // Passing false keeps EndScene from calling CheckFrame, which would enter StopFrame again
        // in the middle of this loop.
        if (s && s->IsPlaying) s->EndScene(false);
    }
    // With three frames, index 1 advances to 2 and starts that frame, while index 2 has no
    // successor and ends the scene.
    if (sceneIndex + 1 < static_cast<int>(Scenes.size())) {
        ++sceneIndex;
        StartMove();
    } else {
        StopScene();
    }
}

void CutsceneManager::StopScene() {
    deathSub.Leave();
    if (init) {
        if (camera_controls::CutscenePanel* panel = camera_controls::CutscenePanel::Instance()) panel->Close();
        // Cleared before the callback, so a cut-scene it starts keeps running.
        init = false;
        if (callback) callback();
    }
}

void CutsceneManager::StopAllFrame() {
    deathSub.Leave();
    // The forced end is told only when a cut-scene was running.
    const bool wasRunning = init;
    if (init) {
        if (camera_controls::CutscenePanel* panel = camera_controls::CutscenePanel::Instance()) panel->Close();
    }
    init = false;
    if (wasRunning && fCallback) fCallback();
    for (Frame& frame : Scenes) {
        for (const auto& s : frame.Scenes) {
            if (s && s->IsPlaying) s->EndScene(false);
        }
    }
}

void CutsceneManager::Update() {
    if (!init) return;
    // StartMove sets the timer anew, so the limit holds per frame: with Time at 10, the whole
    // cut-scene is aborted once that frame has run for 10 seconds.
    timer -= engine::Time::DeltaTime();
    if (timer <= 0) StopAllFrame();
}

}  // namespace game::core
