#pragma once

#include <map>
#include <string>

#include "camera_controls/camera/camera_mode.h"
#include "camera_controls/camera/camera_transform.h"
#include "camera_controls/camera/modes2.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/routines/routine.h"

namespace game::camera_controls {

class SkillShake;

// The game camera: its main and far-city cameras and the registry of camera modes, exactly one
// of which drives the camera. Each frame it has the input manager fill the input slots and runs
// the current mode; after all updates the mode places the camera, the blend between an old and a
// new mode's pose runs, and then the camera effects. Also the visible distance, field-of-view
// changes for both cameras, shakes, the frustum test and the skill pause.
class CameraManager : public engine::Behaviour {
public:
    static constexpr float FarCityClip = 850;
    // The box of the frustum test around a point.
    static constexpr engine::Vector3 PointBounds{0.1f, 0.1f, 0.1f};

    using Behaviour::Behaviour;

    // The live manager; when the stored one is gone, the first found in the scenes; else null.
    static CameraManager* Instance() { return engine::Instance<CameraManager>::Find(); }
    static CameraManager* InstanceOrNull() { return engine::Instance<CameraManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<CameraManager>::Exists(); }

    // ---- Modes ----
    // Makes the mode current (the same mode changes nothing, the speed pair included); the old
    // mode is deactivated and switched off and a blend starts from the camera's present pose;
    // the new mode takes the target, is bound, switched on, activated and reset. Returns the
    // current mode.
    CameraMode* SetMode(CameraMode* mode, bool fastTranslation);
    // The same by kind; a kind without a registered mode raises.
    CameraMode* SetMode(Modes2::Type type, bool fastTranslation);
    // The registered mode of the kind; raises "Camera Manager not contains moode for '...".
    CameraMode& GetCameraModeByType(Modes2::Type type) const;
    CameraMode* GetCurrentCameraMode() const { return currMode.Get(); }
    // Back to the start mode, with the normal blend.
    void ResetCameraMode();
    // Adds the mode under its kind and switches its object off.
    void RegisterMode(CameraMode& mode);
    // The object the modes follow, passed on to the current mode.
    void SetCameraTarget(engine::GameObject* target);
    void SetDefaultConfiguration(Modes2::Type type, const std::string& configuration);
    // Told when a mode blend ends.
    [[nodiscard]] engine::Subscription RegisterTransitionCallback(std::function<void()> onFinished) {
        return finishedCallbak.Join(std::move(onFinished));
    }
    // The smoothing time and longest duration of the blend's speed pair.
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    bool IsTransition() const { return transition; }

    // ---- The cameras ----
    // Switches the main camera's object on or off.
    void SetCameraStatus(bool status);
    // Both cameras.
    void SetFieldOfView(float fov);
    // Whether the main camera is orthographic.
    bool isOrthographic() const;
    // Switches the far-city camera's projection; a size above 0 also sets its orthographic size.
    void SetOrthographic(bool orthographic, float size);
    // The maximum visibility: the main camera draws everything to 850 m, sky included.
    void SetMaxVisible(bool maxVisible);
    // Unless the maximum visibility is on, the main camera's far clip; the far-city camera
    // draws from 10 m inside it to 850 m.
    void SetCamerasClipDistance(int farClip);
    // Whether a 0.1 m box around the point meets the main camera's view.
    bool IsInCameraFrustrum(engine::Vector3 point) const;

    // ---- Effects and pauses ----
    // Plays the skill shake with the strength given ten times over as its size.
    void ShakeCamera(float dur, float str, float fadeIn, float fadeOut, float speed);
    void StopShakeCamera();
    // For duration seconds no mode moves the camera, so a skill can play its own camera work;
    // then the kept mode is put back (no activation, no blend).
    void SetCamSkill(float duration);
    // Accepted and ignored: slow motion has no effect on the camera.
    void DoSlowMotion(float timeScale, float inTime, float outTime) {}

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> FarCityCamera;
    float NormalTransitionSpeed = 0.5f;
    float NormalTransitionTimeMax = 1;
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    // The speed pair of the blend in progress (true: the fast pair).
    bool FastTranslation = false;
    // The mode made current at start and by ResetCameraMode (scene data).
    engine::Ref<CameraMode> ActivateModeOnStart;
    // The object the modes follow.
    engine::Ref<engine::GameObject> CameraTarget;
    bool isMaxRender = false;
    engine::Ref<SkillShake> cameraEffect;

protected:
    void Awake() override;
    // The input slots, then the current mode's frame step.
    void Update() override;
    void FixedUpdate() override;
    // The mode places the camera, then the blend and the effects.
    void LateUpdate() override;

private:
    engine::Routine CamSkill(engine::Ref<CameraMode> kept, float duration);
    void MoveSkyTo(int layer);

    // Ordered by kind, so walks over the registry are the same every run.
    std::map<Modes2::Type, engine::Ref<CameraMode>> cameraModes;
    bool transition = false;
    engine::Ref<CameraMode> currMode;
    CameraTransform oldModeTransform;
    engine::Event<> finishedCallbak;
};

}  // namespace game::camera_controls
