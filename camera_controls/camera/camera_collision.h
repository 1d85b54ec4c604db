#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "camera_controls/camera/simple_collision.h"
#include "camera_controls/camera/spherical_collision.h"
#include "camera_controls/camera/target_collision.h"
#include "camera_controls/camera/view_collision.h"
#include "camera_controls/camera/volumetric_collision.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
}

namespace game::camera_controls {

class CollisionConfig;

// Keeps the camera out of geometry: how far behind the aim point the camera may stand and how
// far the aim point must slide toward the head, and a nearer near clip plane close to walls.
class CameraCollision : public engine::Behaviour {
public:
    static constexpr float DistanceToSwitchNearClipPlanes = 2;
    static constexpr float LowDistanceNearClipPlanes = 0.07f;

    using Behaviour::Behaviour;
    ~CameraCollision() override;

    // The live service; the first in the scenes when none has claimed yet; else null.
    static CameraCollision* Instance() { return engine::Instance<CameraCollision>::Find(); }
    static CameraCollision* InstanceOrNull() { return engine::Instance<CameraCollision>::Get(); }
    static bool InstanceExists() { return engine::Instance<CameraCollision>::Exists(); }

    // cameraTarget is the mode's offset point, targetHead the head, dir the camera's forward and
    // distance the one wanted. collisionTarget: the clear share of the way from the head to the
    // offset point; collisionDistance: the camera distance allowed.
    void ProcessCollision(float& collisionTarget, float& collisionDistance, engine::Vector3 cameraTarget,
                          engine::Vector3 targetHead, engine::Vector3 dir, float distance);

    float GetClipSpeed() const;
    float GetReturnSpeed() const;
    float GetTargetClipSpeed() const;
    float GetReturnTargetSpeed() const;
    float GetHeadOffset() const;
    float GetRaycastTolerance() const;
    ViewCollision::CollisionClass GetCollisionClass(const engine::Collider& collider) const;
    // The preset mode ("Default" or "Transformer").
    void SetCollisionConfig(const std::string& mode);
    void Enable(bool enabled) { Enabled = enabled; }
    // "Simple", "Spherical" or "Volumetric"; null for any other name.
    ViewCollision* GetCollisionAlgorithm(std::string_view name);

    engine::Ref<engine::Camera> camera;
    engine::Ref<CollisionConfig> config;
    bool Enabled = true;
    float standartNeapClipPlane = 0.01f;
    float cameraNearClipPlanes = 0.01f;

protected:
    void Awake() override;
    void Start() override;

private:
    float Value(std::string_view key) const;

    std::unique_ptr<TargetCollision> targetCollision;
    std::unique_ptr<SimpleCollision> simpleCollision;
    std::unique_ptr<VolumetricCollision> volumetricCollision;
    std::unique_ptr<SphericalCollision> sphericalCollision;
    // The last unknown algorithm name logged, so a bad preset is told once, not every step.
    std::string unknownAlgorithm_;
    bool unknownAlgorithmReported_ = false;
};

}  // namespace game::camera_controls
