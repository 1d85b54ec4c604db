/*
 * Runs a cut-scene step that holds the main camera at a scene point while a camera mode from the
 * pools may still turn it. StartScene takes the mode, makes it current and looks at the manager's
 * next scene to decide who controls the camera afterwards. LateUpdate restores the position each
 * frame, and EndScene gives the mode back and acts on that decision, which the two share through
 * isChangeMode.
 */
#include "camera_controls/camera/custscen_camera_control.h"

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/camera_mode.h"
#include "core/pools/pool_manager.h"
#include "core/scenes/cutscene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"

namespace game::camera_controls {

void CustscenCameraControl::StartScene() {
    IsPlaying = true;
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    player::Player* hero = interactions != nullptr ? interactions->Player() : nullptr;
    Target.Reset(hero != nullptr ? &hero->GetGameObject() : nullptr);

    CameraManager* cameras = CameraManager::Instance();
    core::PoolManager* pools = core::PoolManager::Instance();
    // CameraMode is the template and cameraMode the instance taken for it. Without pools or a
    // template the instance stays as EndScene left it, which is null.
    if (pools != nullptr && CameraMode.IsSet())
        cameraMode.Reset(pools->GetFromPool<camera_controls::CameraMode>(CameraMode));
    if (cameraMode == nullptr) engine::Log::Error("CustscenCameraControl: the camera mode template has no mode");
    if (cameras != nullptr && cameraMode != nullptr) {
        cameras->SetMode(cameraMode.Get(), false);
        cameras->SetCameraTarget(Target.Get());
    }
    engine::Camera* camera = cameras != nullptr ? cameras->MainCamera.Get() : nullptr;
    cameraTransform.Reset(camera != nullptr ? &camera->GetTransform() : nullptr);
    // Placed at once, so the camera is at the point before the first LateUpdate.
    if (cameraTransform && CameraPosition) cameraTransform->SetPosition(CameraPosition->Position());

    // A next frame that goes on with another camera step keeps the camera under cut-scene control.
    isChangeMode = true;
    core::CutsceneManager* manager = mainManager.Get();
    if (manager == nullptr) return;
    // In the last scene, such as index 2 of 3, next equals the size and isChangeMode stays true.
    const size_t next = static_cast<size_t>(manager->CurrentIndex() + 1);
    if (next >= manager->Scenes.size()) return;
    for (const engine::Ref<core::Cutscene>& step : manager->Scenes[next].Scenes) {
        // The cast gives null for a step of another class, so one camera step anywhere in the next
        // scene is enough to keep control.
        if (dynamic_cast<const CustscenCameraControl*>(step.Get()) != nullptr) {
            isChangeMode = false;
            return;
        }
    }
}

void CustscenCameraControl::LateUpdate() {
    // The mode may turn the camera, but it stays at the scene point.
    if (!IsPlaying) return;
    if (cameraTransform && CameraPosition) cameraTransform->SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    if (core::PoolManager* pools = core::PoolManager::Instance(); pools != nullptr && cameraMode) {
        // The mode goes back before the reset, because cameraMode is the handle needed to return
        // it.
        pools->ReturnToPool(cameraMode.Get());
    }
    cameraMode.Reset();
    const core::CutsceneManager* manager = mainManager.Get();
    // Without a manager, or with one that is not inited, the start mode comes back even if
    // isChangeMode is false.
    if (isChangeMode || manager == nullptr || !manager->Inited()) {
        if (CameraManager* cameras = CameraManager::Instance())
            cameras->SetMode(cameras->ActivateModeOnStart.Get(), false);
    }
}

}  // namespace game::camera_controls
