#include "camera_controls/camera/fire_kick.h"

#include <algorithm>

#include "camera_controls/camera/interpolation.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

namespace game::camera_controls {

void FireKick::OnPlay() {
    diff = 0;
    KickTime = std::clamp(KickTime, 0.0f, std::max(Length, 0.0f));
}

void FireKick::OnUpdate() {
    engine::Camera* cam = camera.Get();
    if (cam == nullptr) return;
    float a = 0;
    if (timeout < KickTime) {
        a = LerpS2(0, KickAngle, timeout / KickTime);
    } else {
        // No settling time left (a kick as long as the effect, or an effect of no length): the
        // kick is over, rather than a division by zero.
        const float rest = Length - KickTime;
        const float u = rest > 0 ? engine::Clamp01((timeout - KickTime) / rest) : 1;
        a = KickAngle + (0 - KickAngle) * (u * u * (3 - 2 * u));
    }
    engine::Transform& t = cam->GetTransform();
    engine::Vector3 angles = t.EulerAngles();
    angles.x = angles.x - diff - a;
    t.SetEulerAngles(angles);
    diff = -a;
}

}  // namespace game::camera_controls
