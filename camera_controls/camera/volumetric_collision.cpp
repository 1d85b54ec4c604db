#include "camera_controls/camera/volumetric_collision.h"

#include <algorithm>

#include "camera_controls/camera/config.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"

namespace game::camera_controls {

namespace {

// Each of the first four rays leans toward a world axis: left, forward, right, back.
constexpr engine::Vector3 kAxes[] = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}};

}  // namespace

VolumetricCollision::VolumetricCollision(Config& preset) : ViewCollision(preset) {
    list_.reserve(static_cast<size_t>(maxRays * hitsPerRay));
}

float VolumetricCollision::Process(engine::Vector3 point, engine::Vector3 dir, float distance) {
    const Config* preset = config.Get();
    if (preset == nullptr) return distance;
    const float tol = preset->GetFloat("RaycastTolerance");
    const engine::Vector2 cone = preset->GetVector2("ConeRadius");
    // A ray for every whole i below the count (a blend may leave it between whole numbers), at
    // most ten: there are ten rays, and rays past the segments the preset asks for are not cast
    // at all, where they would otherwise go out with no direction.
    const float segments = preset->GetFloat("ConeSegments");
    int n = 0;
    while (n < maxRays && static_cast<float>(n) < segments) ++n;
    const engine::Vector3 farPoint = point - dir * distance;
    const engine::Vector3 side = engine::Cross(dir, engine::Vector3(0, 1, 0));
    float spanLength = 0;
    for (int i = 0; i < n; ++i) {
        const engine::Quaternion q = engine::AngleAxis(static_cast<float>(i) / segments * 360.0f, dir);
        Ray& ray = rays_[static_cast<size_t>(i)];
        ray.origin = point + engine::Rotate(q, side * cone.x);
        const engine::Vector3 span = farPoint + engine::Rotate(q, side * cone.y) - ray.origin;
        ray.direction = i < 4 ? span + kAxes[i] : span;
        spanLength = engine::Magnitude(span);
    }
    rayCount_ = n;
    const float length = tol + spanLength;

    const int obstacles = engine::LayerMask::NameToLayer("TrafficPseudoObstacles");
    const int32_t mask = obstacles >= 0 ? ~static_cast<int32_t>(1u << obstacles) : engine::Physics::AllLayers;
    list_.clear();
    for (int i = 0; i < n; ++i) {
        const Ray& ray = rays_[static_cast<size_t>(i)];
        if (engine::SqrMagnitude(ray.direction) <= 1e-12f) continue;
        const int count = engine::Physics::RaycastNonAlloc(ray.origin, ray.direction, buffer_, length, mask);
        list_.insert(list_.end(), buffer_.begin(), buffer_.begin() + count);
    }
    // Nearest first; rays keep their order among equal distances.
    for (size_t i = 1; i < list_.size(); ++i) {
        for (size_t j = i; j > 0 && list_[j].distance < list_[j - 1].distance; --j) std::swap(list_[j], list_[j - 1]);
    }
    return Evaluate(list_, distance, tol - offset);
}

}  // namespace game::camera_controls
