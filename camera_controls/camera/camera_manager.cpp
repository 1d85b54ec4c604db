#include "camera_controls/camera/camera_manager.h"

#include <algorithm>

#include "camera_controls/input/input_manager.h"
#include "engine/core/game_object.h"

namespace game::camera_controls {

void CameraManager::Awake() {
    engine::Instance<CameraManager>::ClaimFirst(*this);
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
