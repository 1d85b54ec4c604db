/*
 * Turns the camera distance a mode wishes for into one that the geometry allows. ProcessCollision
 * first finds how far the aim point may leave the head, then lets the algorithm named by the
 * preset measure the distance from that point. Awake must run first, as it finds the
 * CollisionConfig on the same object and builds the helpers from it; without a config the wished
 * distance passes through. Preset values are looked up by key at each call, while the near clip
 * plane last set is remembered.
 */
#include "camera_controls/camera/camera_collision.h"

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/collision_config.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace game::camera_controls {

CameraCollision::~CameraCollision() = default;

void CameraCollision::Awake() {
    engine::Instance<CameraCollision>::Claim(*this);
    Enabled = true;
    if (CameraManager* cameras = CameraManager::Instance()) camera = cameras->MainCamera;
    config.Reset(GetComponent<CollisionConfig>());
    // The helpers are built together or not at all, so without a config GetCollisionAlgorithm
    // returns null even for a known name.
    if (CollisionConfig* preset = config.Get()) {
        targetCollision = std::make_unique<TargetCollision>(*preset);
        simpleCollision = std::make_unique<SimpleCollision>(*preset);
        volumetricCollision = std::make_unique<VolumetricCollision>(*preset);
        sphericalCollision = std::make_unique<SphericalCollision>(*preset);
    } else {
        engine::Log::Warning("camera collision: no CollisionConfig beside it; the camera keeps its distance");
    }
}

void CameraCollision::Start() {
    standartNeapClipPlane = Value("NearClipPlane");
    if (engine::Camera* main = camera.Get()) main->nearClipPlane = standartNeapClipPlane;
    // Remembers what the camera was given, so that ProcessCollision writes the plane only when it
    // changes.
    cameraNearClipPlanes = standartNeapClipPlane;
}

float CameraCollision::Value(std::string_view key) const {
    const CollisionConfig* preset = config.Get();
    return preset != nullptr ? preset->GetFloat(key) : 0;
}

void CameraCollision::ProcessCollision(float& collisionTarget, float& collisionDistance, engine::Vector3 cameraTarget,
                                       engine::Vector3 targetHead, engine::Vector3 dir, float distance) {
    const CollisionConfig* preset = config.Get();
    ViewCollision* algorithm = nullptr;
    if (preset != nullptr) {
        const std::string& name = preset->GetSelection("CollisionAlgorithm");
        algorithm = GetCollisionAlgorithm(name);
        if (algorithm == nullptr) {
            // A preset text naming no algorithm keeps the camera out of walls the default way.
            algorithm = simpleCollision.get();
            // The flag is needed for the first report: the remembered name starts empty, and an
            // empty preset name would otherwise pass for one already told.
            if (!unknownAlgorithmReported_ || name != unknownAlgorithm_) {
                engine::Log::Warning("camera collision: no collision algorithm named '" + name +
                                     "'; the simple one is used");
                unknownAlgorithm_ = name;
                unknownAlgorithmReported_ = true;
            }
        }
    }
    if (Enabled && targetCollision != nullptr && algorithm != nullptr) {
        collisionTarget = targetCollision->CalculateTarget(targetHead, cameraTarget);
        // A share of 1 gives the offset point and 0 the head; at 0.25 the point lies a quarter of
        // the way out from the head.
        const engine::Vector3 point = cameraTarget * collisionTarget + targetHead * (1 - collisionTarget);
        collisionDistance = algorithm->Process(point, dir, distance);
    } else {
        // Switched off or without helpers, the aim point and the distance stay as wished, but the
        // near clip plane is still chosen below.
        collisionTarget = 1;
        collisionDistance = distance;
    }
    // A distance of exactly 2 keeps the standard plane; 1.9 takes the near one, 0.07.
    const float wanted =
        collisionDistance >= DistanceToSwitchNearClipPlanes ? standartNeapClipPlane : LowDistanceNearClipPlanes;
    if (wanted != cameraNearClipPlanes) {
        if (engine::Camera* main = camera.Get()) main->nearClipPlane = wanted;
        cameraNearClipPlanes = wanted;
    }
}

float CameraCollision::GetClipSpeed() const {
    return Value("ClipSpeed");
}
float CameraCollision::GetReturnSpeed() const {
    return Value("ReturnSpeed");
}
float CameraCollision::GetTargetClipSpeed() const {
    return Value("TargetClipSpeed");
}
float CameraCollision::GetReturnTargetSpeed() const {
    return Value("ReturnTargetSpeed");
}
float CameraCollision::GetHeadOffset() const {
    return Value("HeadOffset");
}
float CameraCollision::GetRaycastTolerance() const {
    return Value("RaycastTolerance");
}

// With no preset the tags fall back to fixed names, so colliders can still be classed.
ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const engine::Collider& collider) const {
    const CollisionConfig* preset = config.Get();
    if (preset == nullptr) return ViewCollision::GetCollisionClass(collider, "Player", "CameraTransparent");
    return ViewCollision::GetCollisionClass(collider, preset->GetString("IgnoreCollisionTag"),
                                            preset->GetString("TransparentCollisionTag"));
}

void CameraCollision::SetCollisionConfig(const std::string& mode) {
    if (CollisionConfig* preset = config.Get()) preset->SetCameraMode(mode);
}

// Names are matched exactly, case included. The helper returned stays owned by this component.
ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view name) {
    if (name == "Simple") return simpleCollision.get();
    if (name == "Spherical") return sphericalCollision.get();
    if (name == "Volumetric") return volumetricCollision.get();
    return nullptr;
}

}  // namespace game::camera_controls
