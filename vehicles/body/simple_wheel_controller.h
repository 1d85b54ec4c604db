#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
class Transform;
class WheelCollider;
}  // namespace engine

namespace game::vehicles {

// Keeps a wheel's visible model on its wheel collider while the model is seen.
class SimpleWheelController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The collider's radius back to the one it had when created.
    void ResetWheelCollider();

    engine::Ref<engine::WheelCollider> Wheel;
    engine::Ref<engine::MeshRenderer> wheelRender;
    engine::Ref<engine::Transform> WheelModel;
    engine::Ref<engine::Transform> WheelPoint;
    bool IsBikeWheel = false;
    float maxWheelRadius = 0;
    float startWheelRadius = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    // Grows the radius in the air and shrinks it back on the ground. Nothing schedules it: the
    // timer meant for it was never made, and the radius stays as built.
    void UpdateWheelRadius(float deltaTime);
};

}  // namespace game::vehicles
