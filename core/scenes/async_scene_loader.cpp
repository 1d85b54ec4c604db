/*
 * Shows a loading panel and leaves the rest to a routine that fills the bar frame by frame and
 * hides the panel at the end. The real load holds the new scene back until its progress and the
 * bar have both passed 0.85; the fake load runs on time alone.
 */
#include "core/scenes/async_scene_loader.h"

#include "ads/mediation/ads_helper.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scenes/scene_system.h"
#include "engine/time/time.h"

namespace game::core {

void AsyncSceneLoader::LoadScene(const std::string& scene) {
    loading = true;
    ShowPanel(true);
    StartRoutine(LoadRoutine(scene));
}

void AsyncSceneLoader::FakeLoad(std::function<void()> callback) {
    ShowPanel(true);
    StartRoutine(FakeLoadRoutine(std::move(callback)));
}

void AsyncSceneLoader::SetBar(float value) {
    barValue = value;
    if (engine::Image* image = bar.Get()) image->SetFillAmount(value);
}

float AsyncSceneLoader::Bar() const {
    return barValue;
}

void AsyncSceneLoader::ShowPanel(bool show) {
    if (engine::GameObject* panel = m_Panel.Get()) panel->SetActive(show);
}

// Takes the name by value because the routine outlives the call that started it.
engine::Routine AsyncSceneLoader::LoadRoutine(std::string scene) {
    if (ads::AdsHelper* ads = ads::AdsHelper::Instance())
        ads->showBanner(ads::AD_BANNER_POS::BOTTOM, ads::App_Open_ad_Orien::Orien_Landscape, 320, 0);
    SetBar(0.1f);
    loading = true;
    // Two frame ends let the panel and the first bar value be drawn before loading begins.
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    asyncOperation = engine::SceneManager::LoadSceneAsync(scene);
    // An unknown scene skips the loop, so the bar still fills and the panel closes.
    if (!asyncOperation) engine::Log::Warning("AsyncSceneLoader: no scene named " + scene);
    if (asyncOperation) {
        // Keeps the scene from becoming active before the bar has caught up.
        asyncOperation->SetAllowSceneActivation(false);
        while (true) {
            if (Bar() < 0.5f) {
                SetBar(Bar() + engine::Time::DeltaTime());
            } else if (Bar() < 0.9f) {
                // The second half is slower: three waits here and one at the loop's end make each
                // step four frames long. At 60 fps that adds about 0.015 per step, while the first
                // half gains 1 per second.
                for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame{};
                SetBar(Bar() + 0.9f * engine::Time::DeltaTime());
            }
            if (asyncOperation->Progress() > 0.85f && Bar() > 0.85f) {
                asyncOperation->SetAllowSceneActivation(true);
                co_await asyncOperation;
                break;
            }
            co_await engine::WaitForEndOfFrame{};
        }
    }
    SetBar(1);
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds{0.1f};
    ShowPanel(false);
    loading = false;
}

engine::Routine AsyncSceneLoader::FakeLoadRoutine(std::function<void()> callback) {
    float timer = 0;
    while (timer < 3) {
        timer += engine::Time::DeltaTime();
        SetBar(timer / 3);
        co_await engine::WaitForEndOfFrame{};
    }
    ShowPanel(false);
    // Called after the panel is hidden, so a callback that shows it again isn't undone.
    if (callback) callback();
}

}  // namespace game::core
