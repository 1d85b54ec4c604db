#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class Transform;
}

namespace game::vehicles {

// Keeps a wheel's visible model on its wheel collider while the model is seen.
class SimpleWheelController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The wheel back to the radius it was built with.
    void ResetWheelCollider();

    engine::Ref<engine::WheelCollider> Wheel;
    engine::Ref<engine::MeshRenderer> wheelRender;
    engine::Ref<engine::Transform> WheelModel;
    // A bike wheel with a point keeps the point's x and z and takes only the wheel's height.
    engine::Ref<engine::Transform> WheelPoint;
    bool IsBikeWheel = false;
    float maxWheelRadius = 0;
    float startWheelRadius = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game::vehicles
