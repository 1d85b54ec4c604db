/*
 * Compares the camera's height with the water surface each frame and switches fog and camera
 * background when it crosses. TurnOn and TurnOff act only on a change of effectEnabled, so calling
 * them every frame is cheap.
 */
#include "core/audio/underwater_effect.h"

#include "camera_controls/camera/camera_manager.h"
#include "core/quality/quality_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/render_settings.h"

namespace game::core {

void UnderwaterEffect::Awake() {
    engine::Instance<UnderwaterEffect>::Claim(*this);
    // Read before TurnOn can overwrite the fog colour, so that TurnOff has the colour to restore.
    noramalColor = engine::RenderSettings::Current().fogColor;
}

void UnderwaterEffect::Update() {
    if (!gameCamera) {
        if (auto* cameras = camera_controls::CameraManager::Instance()) gameCamera = cameras->MainCamera;
    }
    engine::Camera* camera = gameCamera.Get();
    if (camera == nullptr) return;
    // With the surface at 10, the effect is on while the camera is at about 9.9 or lower.
    if (depth >= camera->GetTransform().Position().y + 0.1f) {
        TurnOn();
    } else {
        TurnOff();
        // Forgets the surface, so the effect returns only after SetDepth has been called again.
        depth = -1000;
    }
}

void UnderwaterEffect::TurnOn() {
    if (effectEnabled) return;
    effectEnabled = true;
    engine::RenderSettingsState& render = engine::RenderSettings::Current();
    render.fogEndDistance = FogStartDistance;
    // FogStartDistance serves as the far end of the fog: the default 30 gives fog from 7.5 to 30.
    render.fogStartDistance = 0.25f * FogStartDistance;
    render.fogColor = FogColor;
    if (engine::Camera* camera = gameCamera.Get()) {
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = FogColor;
    }
}

void UnderwaterEffect::TurnOff() {
    if (!effectEnabled) return;
    effectEnabled = false;
    engine::RenderSettings::Current().fogColor = noramalColor;
    QualityManager::ChangeFog(false);
    if (engine::Camera* camera = gameCamera.Get()) camera->clearFlags = engine::CameraClearFlags::Depth;
}

}  // namespace game::core
