/*
 * Keeps one camera mode current and drives it through the frame: Update refreshes the input and
 * then the mode, FixedUpdate passes on the physics step, and LateUpdate lets the mode place the
 * camera, blends from the previous mode's pose and runs the effects last. Awake collects the modes
 * by type and switches them off; SetMode switches one on. With no current mode these frame steps
 * do nothing, which is how CamSkill freezes the view. The other methods split the view between a
 * main and a far camera, with isMaxRender telling whether the main one draws it all.
 */
#include "camera_controls/camera/camera_manager.h"

#include <algorithm>

#include "camera_controls/camera/camera_effects.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/input/input_manager.h"
#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/render/day_night_sky.h"
#include "engine/render/geometry_utility.h"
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
    // A camera assigned beforehand wins, then one on this object, then the engine's main camera.
    if (!MainCamera) MainCamera.Reset(GetGameObject().GetComponent<engine::Camera>());
    if (!MainCamera) MainCamera.Reset(engine::Camera::Main());
    // The modes stand beside the manager, under one parent.
    if (engine::Transform* parent = GetTransform().Parent()) {
        for (int i = 0; i < parent->ChildCount(); ++i) {
            if (auto* mode = parent->GetChild(i)->GetGameObject().GetComponent<CameraMode>()) RegisterMode(*mode);
        }
    }
    SetMode(ActivateModeOnStart.Get(), false);
}

// A second mode of the same type replaces the first in the map. The object is switched off because
// SetMode alone decides which mode is active.
void CameraManager::RegisterMode(CameraMode& mode) {
    cameraModes[mode.Type()] = engine::Ref<CameraMode>(&mode);
    mode.GetGameObject().SetActive(false);
}

// Throws when the type was not registered or its mode is gone, so callers can use the result
// without a check.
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
    // Asking for the current mode again neither resets it nor changes FastTranslation.
    if (mode == currMode.Get()) return currMode.Get();
    FastTranslation = fastTranslation;
    if (CameraMode* old = currMode.Get()) {
        old->OnDeactivate();
        old->GetGameObject().SetActive(false);
        if (engine::Camera* camera = MainCamera.Get()) {
            // The pose is saved before the new mode can move the camera, as the blend starts from
            // it. With no old mode there is nothing to blend from, and the new view is taken at
            // once.
            oldModeTransform = CameraTransform(*camera);
            transition = true;
        }
    }
    currMode.Reset(mode);
    if (mode == nullptr) return nullptr;
    // The target is handed over here because SetCameraTarget reaches only the mode that is current
    // at the time. Init runs while the mode's object is still off, OnActivate and Reset after it
    // is on.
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

// ---- Frame steps ----

void CameraManager::Update() {
    CameraMode* mode = currMode.Get();
    if (mode == nullptr) return;
    // The slots are filled before anything of this frame reads them.
    InputManager::Instance().GameUpdate();
    mode->GameUpdate();
}

void CameraManager::FixedUpdate() {
    if (CameraMode* mode = currMode.Get()) mode->FixedStepUpdate();
}

void CameraManager::LateUpdate() {
    CameraMode* mode = currMode.Get();
    if (mode == nullptr) return;
    // A paused game leaves the camera where it is.
    if (engine::Time::DeltaTime() > 0) mode->PostUpdate();
    if (transition) {
        if (engine::Camera* camera = MainCamera.Get()) {
            // Comes after the mode's PostUpdate, so the blend works on the pose just placed. The
            // result tells whether the blend goes on; the callback fires once, in the frame it
            // ends.
            transition = oldModeTransform.Interpolate(*camera, TransitionSpeed(), TransitionTimeMax());
        } else {
            transition = false;
        }
        if (!transition) finishedCallbak.Invoke();
    }
    if (EffectManager* effects = EffectManager::Instance()) effects->PostUpdate();
}

// ---- The cameras ----

void CameraManager::SetCameraStatus(bool status) {
    if (engine::Camera* camera = MainCamera.Get()) camera->GetGameObject().SetActive(status);
}

void CameraManager::SetFieldOfView(float fov) {
    if (engine::Camera* camera = MainCamera.Get()) camera->fieldOfView = fov;
    if (engine::Camera* far = FarCityCamera.Get()) far->fieldOfView = fov;
}

bool CameraManager::isOrthographic() const {
    const engine::Camera* camera = MainCamera.Get();
    return camera != nullptr && camera->orthographic;
}

void CameraManager::SetOrthographic(bool orthographic, float size) {
    engine::Camera* far = FarCityCamera.Get();
    if (far == nullptr) return;
    far->orthographic = orthographic;
    if (size > 0) far->orthographicSize = size;
}

// Walks the sky and all its descendants with an explicit stack in place of recursion. A negative
// layer, the mark of an unknown name, leaves the sky as it is.
void CameraManager::MoveSkyTo(int layer) {
    engine::DayNightSky* sky = engine::DayNightSky::Instance();
    if (sky == nullptr || layer < 0) return;
    std::vector<engine::Transform*> open{&sky->GetTransform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        t->GetGameObject().SetLayer(layer);
        for (int i = 0; i < t->ChildCount(); ++i) open.push_back(t->GetChild(i));
    }
}

void CameraManager::SetMaxVisible(bool maxVisible) {
    engine::Camera* main = MainCamera.Get();
    engine::Camera* far = FarCityCamera.Get();
    const int farCity = engine::LayerMask::NameToLayer("FarCity");
    // Set first, since SetCamerasClipDistance leaves the main far plane alone while this is true.
    isMaxRender = maxVisible;
    if (maxVisible) {
        if (main != nullptr) {
            main->farClipPlane = FarCityClip;
            main->clearFlags = engine::CameraClearFlags::SolidColor;
        }
        // An empty mask makes the far camera draw nothing, as the main one now reaches as far.
        if (far != nullptr) far->cullingMask = 0;
        MoveSkyTo(engine::LayerMask::NameToLayer("Default"));
    } else {
        // Clearing depth only keeps the far camera's picture as the background of the main one.
        if (main != nullptr) main->clearFlags = engine::CameraClearFlags::Depth;
        // The mask holds the one layer's bit: layer 9, for example, gives 512. The unsigned shift
        // keeps layer 31 valid.
        if (far != nullptr) far->cullingMask = farCity >= 0 ? static_cast<int32_t>(1u << farCity) : 0;
        if (core::QualityManager::InstanceExists()) core::QualityManager::Instance().ChangeCameraCliping();
        MoveSkyTo(farCity);
    }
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

// Tests a small box around the point, so a point slightly outside the edge can still count as
// seen.
bool CameraManager::IsInCameraFrustrum(engine::Vector3 point) const {
    const engine::Camera* camera = MainCamera.Get();
    if (camera == nullptr) return false;
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
    return engine::GeometryUtility::TestPlanesAABB(planes, engine::Bounds{point, PointBounds * 0.5f});
}

// ---- Effects and pauses ----

void CameraManager::ShakeCamera(float dur, float str, float fadeIn, float fadeOut, float speed) {
    EffectManager* effects = EffectManager::Instance();
    if (effects == nullptr) return;
    auto* shake = dynamic_cast<SkillShake*>(effects->Create(CameraEffects::Type::Skill));
    if (shake == nullptr) return;
    // Only the latest shake is remembered, and that is the one StopShakeCamera ends.
    cameraEffect.Reset(shake);
    // The strength is scaled by ten on the way: 0.5 is passed on as 5.
    shake->SetShake(dur, fadeIn, fadeOut, str * 10, speed);
    shake->Play();
}

void CameraManager::StopShakeCamera() {
    if (SkillShake* shake = cameraEffect.Get()) shake->Stop();
}

void CameraManager::SetCamSkill(float duration) {
    // A second pause finds no current mode and keeps the third-person one.
    engine::Ref<CameraMode> kept = currMode;
    if (!kept) kept.Reset(&GetCameraModeByType(Modes2::Type::ThirdPerson));
    // Clearing the reference without SetMode leaves the mode's object active and its state
    // untouched, while Update, FixedUpdate and LateUpdate return early.
    currMode.Reset();
    StartRoutine(CamSkill(kept, duration));
}

engine::Routine CameraManager::CamSkill(engine::Ref<CameraMode> kept, float duration) {
    float remaining = duration;
    // Frames with a zero time step do not shorten the wait. A duration of zero or less skips the
    // loop.
    while (remaining > 0) {
        co_await engine::NextFrame{};
        remaining -= engine::Time::DeltaTime();
    }
    // Restored directly, not through SetMode, so the mode goes on without a reset or a blend.
    currMode = kept;
}

}  // namespace game::camera_controls
