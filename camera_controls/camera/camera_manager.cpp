#include "camera_controls/camera/camera_manager.h"

#include <algorithm>

#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace game::camera_controls {

void CameraManager::Awake() {
    engine::Instance<CameraManager>::ClaimFirst(*this);
    if (!CameraTarget) {
        engine::Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget.Reset(&engine::GameObject::Create("DummyTarget"));
    }
    cameraModes.clear();
    currMode.Reset();
    if (!MainCamera) MainCamera.Reset(GetGameObject().GetComponent<engine::Camera>());
    // The modes stand beside the manager, under one parent.
    if (engine::Transform* parent = GetTransform().Parent()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            if (auto* mode = parent->GetChild(i)->GetGameObject().GetComponent<CameraMode>()) RegisterMode(*mode);
        }
    }
    SetMode(ActivateModeOnStart.Get(), false);
}

void CameraManager::RegisterMode(CameraMode& mode) {
    cameraModes[mode.Type()] = engine::Ref<CameraMode>(&mode);
    mode.GetGameObject().SetActive(false);
}

CameraMode& CameraManager::GetCameraModeByType(Modes2::Type type) const {
    auto it = cameraModes.find(type);
    if (it == cameraModes.end() || !it->second) {
        throw engine::InstanceMissing(std::string("Camera Manager not contains moode for '") + Modes2::Name(type) +
                                      "' mode type.");
    }
    return *it->second;
}

CameraMode* CameraManager::SetMode(Modes2::Type type, bool fastTranslation) {
    return SetMode(&GetCameraModeByType(type), fastTranslation);
}

CameraMode* CameraManager::SetMode(CameraMode* mode, bool fastTranslation) {
    if (mode == currMode.Get()) return currMode.Get();
    FastTranslation = fastTranslation;
    if (CameraMode* old = currMode.Get()) {
        old->OnDeactivate();
        old->GetGameObject().SetActive(false);
    }
    currMode.Reset(mode);
    if (mode == nullptr) return nullptr;
    mode->SetCameraTarget(CameraTarget.Get());
    mode->Init();
    mode->GetGameObject().SetActive(true);
    mode->OnActivate();
    mode->Reset();
    return currMode.Get();
}

void CameraManager::ResetCameraMode() {
    SetMode(ActivateModeOnStart.Get(), false);
}

void CameraManager::SetCameraTarget(engine::GameObject* target) {
    CameraTarget.Reset(target);
    if (CameraMode* mode = currMode.Get()) mode->SetCameraTarget(target);
}

void CameraManager::SetDefaultConfiguration(Modes2::Type type, const std::string& configuration) {
    GetCameraModeByType(type).DefaultConfiguration = configuration;
}

void CameraManager::SetCamSkill(float duration) {
    // A second pause finds no current mode and keeps the third-person one; a camera without
    // any modes has nothing to keep.
    engine::Ref<CameraMode> kept = currMode;
    if (!kept && !cameraModes.empty()) kept.Reset(&GetCameraModeByType(Modes2::Type::ThirdPerson));
    currMode.Reset();
    StartRoutine(CamSkill(kept, duration));
}

engine::Routine CameraManager::CamSkill(engine::Ref<CameraMode> kept, float duration) {
    float remaining = duration;
    while (remaining > 0) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::DeltaTime();
    }
    currMode = kept;
}

void CameraManager::Update() {
    // The slots are filled before anything of this frame reads them. Until the camera modes
    // come, there is no current mode whose absence would stop the fill.
    InputManager::Instance().GameUpdate();
}

void CameraManager::SetCamerasClipDistance(int farClip) {
    engine::Camera* main = MainCamera.Get();
    if (!isMaxRender && main != nullptr) main->farClipPlane = static_cast<float>(farClip);
    if (engine::Camera* far = FarCityCamera.Get()) {
        far->farClipPlane = FarCityClip;
        // The two ranges overlap by 10 m.
        if (main != nullptr) far->nearClipPlane = std::max(main->nearClipPlane, main->farClipPlane - 10);
    }
}

}  // namespace game::camera_controls
