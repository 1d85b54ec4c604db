/*
 * Delays a scene change until an interstitial is over: Load asks for the ad and schedules
 * DelayLoad, which hands the scene's name to the loader or the scene manager.
 */
#include "core/scenes/load_scene_controller.h"

#include "ads/mediation/ads_helper.h"
#include "engine/scenes/scene_system.h"
#include "services/common/game_res.h"

namespace game::core {

void LoadSceneController::Load() {
    // The ad may report after this controller is gone; the reference turns that late call into
    // nothing.
    engine::Ref<LoadSceneController> self(this);
    auto later = [self] {
        if (self) self->Invoke("DelayLoad", self->Delay, [c = self.Get()] { c->DelayLoad(); });
    };
    // Stays false without an ads helper or when showFull returns false, so the load is then
    // scheduled directly below.
    bool shown = false;
    if (ads::AdsHelper* ads = ads::AdsHelper::Instance()) {
        shown = ads->showFull(
            false, services::GameRes::LevelCommon(), false, false, "start_game", true, false,
            [later](ads::AD_State state) {
                if (state == ads::AD_State::AD_CLOSE || state == ads::AD_State::AD_SHOW_FAIL) later();
            },
            true);
    }
    if (!shown) later();
}

void LoadSceneController::DelayLoad() {
    const std::string name = Constants::SceneName(SceneToLoad);
    if (AsyncSceneLoader* loader = Loader.Get())
        loader->LoadScene(name);
    else
        engine::SceneManager::LoadScene(name);
    // Unused resources are released by the engine with the scene; there is no collector to run.
}

void LoadSceneController::FakeLoad(std::function<void()> callback) {
    // Does nothing without a loader, and the callback then does not run.
    if (AsyncSceneLoader* loader = Loader.Get()) loader->FakeLoad(std::move(callback));
}

}  // namespace game::core
