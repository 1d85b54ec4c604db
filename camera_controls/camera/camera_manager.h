#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace game::camera_controls {

// The game camera. (So far: its main and far-city cameras and the visible distance.)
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

protected:
    void Awake() override;
    // The frame step: the input manager fills the input slots first.
    void Update() override;
};

}  // namespace game::camera_controls
