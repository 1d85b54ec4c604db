#include "camera_controls/camera/camera_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace game::camera_controls {

void CameraManager::Awake() {
    engine::Instance<CameraManager>::ClaimFirst(*this);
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
