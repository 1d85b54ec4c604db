#pragma once

#include <functional>

#include "camera_controls/camera/camera_mode.h"
#include "engine/core/event.h"
#include "engine/math/types.h"

namespace game::camera_controls {

// A camera that stays where it is and turns toward a point; in play it keeps tracking its
// target. Cut-scenes use it.
class LookAtCameraMode : public CameraMode {
public:
    using CameraMode::CameraMode;

    Modes2::Type Type() const override { return Modes2::Type::LookAt; }
    void Init() override;
    void OnActivate() override { ApplyCurrentCamera(); }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    // Turns toward the point over timeout seconds (negative counts as 0), seen from the camera's
    // present position, or from another.
    void LookAt(engine::Vector3 point, float timeout);
    void LookAt(engine::Vector3 from, engine::Vector3 point, float timeout);
    // Looks at the aim point from another position.
    void LookFrom(engine::Vector3 from, float timeout) { LookAt(from, cameraTarget, timeout); }
    // The aim point becomes what the camera looks at now (100 m ahead when it looks at nothing).
    void ApplyCurrentCamera();
    // Told once when a turn ends.
    [[nodiscard]] engine::Subscription RegisterFinishCallback(std::function<void()> onFinished) {
        return finishedCallback.Join(std::move(onFinished));
    }

    engine::Vector3 newTarget{0, 0, 0};
    engine::Vector3 oldTarget{0, 0, 0};
    engine::Quaternion oldRot{1, 0, 0, 0};
    engine::Quaternion newRot{1, 0, 0, 0};
    float targetTimeoutMax = 1;
    // Below 0: idle.
    float targetTimeout = -1;

private:
    engine::Event<> finishedCallback;
};

}  // namespace game::camera_controls
