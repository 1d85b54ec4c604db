/*
 * Runs the launch splash as a countdown that showLoading starts and Update advances each frame,
 * then reports its end to the services manager and deactivates its own object. The first-start
 * popup comes up from a routine beside the countdown and stops the clock while it is active.
 */
#include "services/splash/splash_loading_ctr.h"

#include "core/utilities/singleton.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "frontend/showcase/show_rect_ctrl.h"
#include "services/common/player_prefs_util.h"
#include "services/sdk/sdk_manager.h"

namespace game::services {

void SplashLoadingCtr::showLoading(float time) {
    core::Singleton<frontend::ShowRectCtrl>::Instance().ShowRectBanner("rect_splash", content.Get());
    toTimeWait = time;
    timeRun = 0;
    loading_ = true;
    StartRoutine(IE_ShowQuestStart());
}

engine::Routine SplashLoadingCtr::IE_ShowQuestStart() {
    co_await engine::WaitForSeconds{1.5f};
    if (engine::GameObject* popup = startQuest.Get(); popup != nullptr && PlayerPrefsUtil::CheckFistQuest() == 0)
        popup->SetActive(true);
}

void SplashLoadingCtr::Update() {
    if (!loading_) return;
    // The splash waits while the first-start popup asks its question, so the menu never opens
    // under it.
    if (engine::GameObject* popup = startQuest.Get(); popup != nullptr && popup->ActiveSelf()) return;
    timeRun += engine::Time::DeltaTime();
    if (timeRun < toTimeWait) return;
    // Cleared before the manager is told, so a handler of its finish event already reads
    // IsLoading() as false.
    loading_ = false;
    if (SDKManager* sdk = SDKManager::InstanceOrNull()) sdk->onSplashFinishLoding(false);
    GetGameObject().SetActive(false);
}

}  // namespace game::services
