#include "vehicles/body/simple_wheel_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game::vehicles {

void SimpleWheelController::Awake() {
    engine::Transform& t = GetTransform();
    if (!WheelModel && t.ChildCount() > 0) {
        WheelModel.Reset(t.GetChild(0));
        wheelRender.Reset(GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true));
    }
    if (!Wheel) Wheel.Reset(GetGameObject().GetComponent<engine::WheelCollider>());
    if (const engine::WheelCollider* wheel = Wheel.Get()) {
        startWheelRadius = wheel->Radius();
        maxWheelRadius = 1.5f * startWheelRadius;
    }
}

void SimpleWheelController::ResetWheelCollider() {
    if (engine::WheelCollider* wheel = Wheel.Get()) wheel->SetRadius(startWheelRadius);
}

void SimpleWheelController::Update() {
    engine::Transform* model = WheelModel.Get();
    const engine::WheelCollider* wheel = Wheel.Get();
    const engine::MeshRenderer* render = wheelRender.Get();
    if (model == nullptr || wheel == nullptr || render == nullptr || !render->IsVisible()) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    if (IsBikeWheel && WheelPoint) {
        const engine::Vector3 point = WheelPoint->Position();
        position = {point.x, position.y, point.z};
    }
    model->SetPositionAndRotation(position, rotation);
}

}  // namespace game::vehicles
