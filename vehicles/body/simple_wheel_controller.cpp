/*
 * Copies the pose of a wheel collider to the visible wheel model on each update. Awake fills in
 * the references left empty and records the collider's radius, which ResetWheelCollider later
 * restores. Update does nothing unless model, collider and renderer are all present and the
 * renderer is visible.
 */
#include "vehicles/body/simple_wheel_controller.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"

namespace game::vehicles {

void SimpleWheelController::Awake() {
    engine::Transform& self = GetTransform();
    // The renderer is looked up only together with the model; a model assigned beforehand needs
    // wheelRender assigned as well, or Update leaves it alone.
    if (!WheelModel && self.ChildCount() > 0) {
        WheelModel.Reset(self.GetChild(0));
        wheelRender.Reset(WheelModel->GetGameObject().GetComponentInChildren<engine::MeshRenderer>(true));
    }
    if (!Wheel) Wheel.Reset(GetGameObject().GetComponent<engine::WheelCollider>());
    if (engine::WheelCollider* wheel = Wheel.Get()) {
        startWheelRadius = wheel->Radius();
        maxWheelRadius = 1.5f * startWheelRadius;
    }
}

void SimpleWheelController::Update() {
    engine::Transform* model = WheelModel.Get();
    engine::WheelCollider* wheel = Wheel.Get();
    engine::MeshRenderer* render = wheelRender.Get();
    if (model == nullptr || wheel == nullptr || render == nullptr || !render->IsVisible()) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    model->SetRotation(rotation);
    // A bike wheel takes only its height from the collider and stays at WheelPoint in x and z: a
    // point (1, 5, 2) and a collider height of 0.3 give (1, 0.3, 2).
    if (IsBikeWheel && WheelPoint) {
        const engine::Vector3 point = WheelPoint->Position();
        model->SetPosition({point.x, position.y, point.z});
    } else {
        model->SetPosition(position);
    }
}

void SimpleWheelController::ResetWheelCollider() {
    if (engine::WheelCollider* wheel = Wheel.Get()) wheel->SetRadius(startWheelRadius);
}

void SimpleWheelController::UpdateWheelRadius(float deltaTime) {
    engine::WheelCollider* wheel = Wheel.Get();
    if (wheel == nullptr) return;
    if (!wheel->IsGrounded()) {
        wheel->SetRadius(std::min(wheel->Radius() + deltaTime, maxWheelRadius));
    } else if (wheel->Radius() > startWheelRadius) {
        wheel->SetRadius(std::max(wheel->Radius() - 2 * deltaTime, startWheelRadius));
    }
}

}  // namespace game::vehicles
