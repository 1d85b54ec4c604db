#pragma once

#include <map>

#include "camera_controls/camera/camera_mode.h"
#include "camera_controls/camera/modes2.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace game::camera_controls {

// The game camera: its main and far-city cameras, the visible distance and the registry of
// camera modes with the current one. (The mode blend and the frame steps come with the modes.)
class CameraManager : public engine::Behaviour {
public:
    static constexpr float FarCityClip = 850;

    using Behaviour::Behaviour;

    // The live manager; when the stored one is gone, the first found in the scenes; else null.
    static CameraManager* Instance() { return engine::Instance<CameraManager>::Find(); }

    // Unless the maximum visibility is on, the main camera's far clip; the far-city camera
    // draws from 10 m inside it to 850 m.
    void SetCamerasClipDistance(int farClip);

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> FarCityCamera;
    bool isMaxRender = false;

    // ---- Modes ----
    // Makes the mode current (the same mode changes nothing); the new mode takes the target,
    // is bound, switched on, activated and reset. Returns the current mode.
    CameraMode* SetMode(CameraMode* mode, bool fastTranslation);
    // The same by kind; a kind without a registered mode raises.
    CameraMode* SetMode(Modes2::Type type, bool fastTranslation);
    // The registered mode of the kind; raises "Camera Manager not contains moode for '...".
    CameraMode& GetCameraModeByType(Modes2::Type type) const;
    CameraMode* GetCurrentCameraMode() const { return currMode.Get(); }
    // Back to the start mode.
    void ResetCameraMode();
    // Adds the mode under its kind and switches its object off.
    void RegisterMode(CameraMode& mode);
    // The object the modes follow, passed on to the current mode.
    void SetCameraTarget(engine::GameObject* target);
    void SetDefaultConfiguration(Modes2::Type type, const std::string& configuration);
    // The skill pause: for duration seconds no mode places the camera, then the mode that was
    // current (the third-person one when none was) is current again.
    void SetCamSkill(float duration);

    // The mode made current at start and by ResetCameraMode (scene data).
    engine::Ref<CameraMode> ActivateModeOnStart;
    // The object the modes follow.
    engine::Ref<engine::GameObject> CameraTarget;
    // The speed pair of the blend in progress (true: the fast pair).
    bool FastTranslation = false;

protected:
    void Awake() override;
    // The frame step: the input manager fills the input slots first.
    void Update() override;

private:
    engine::Routine CamSkill(engine::Ref<CameraMode> kept, float duration);

    // Ordered by kind, so walks over the registry are the same every run.
    std::map<Modes2::Type, engine::Ref<CameraMode>> cameraModes;
    engine::Ref<CameraMode> currMode;
};

}  // namespace game::camera_controls
