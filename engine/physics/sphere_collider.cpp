/*
 * A sphere collider whose world radius follows the largest absolute scale of its object, both in
 * the Bullet shape and in closest-point queries.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/transform.h"
#include "engine/physics/bullet.h"

namespace engine {

namespace {
float MaxAbs(const Vector3& v) {
    return glm::max(glm::abs(v.x), glm::max(glm::abs(v.y), glm::abs(v.z)));
}
}  // namespace

SphereCollider::SphereCollider(GameObject& owner) : Collider(owner) {}

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 c = ShapeWorldPosition();
    const Vector3 d = point - c;
    const float r = WorldRadius();
    const float len = glm::length(d);
    // Inside, the point is its own answer, which also avoids dividing by a zero length at the
    // centre. Outside, with radius 2 and distance 4, it is halfway along d.
    return len <= r ? point : c + d * (r / len);
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    return std::make_unique<btSphereShape>(glm::max(radius_ * MaxAbs(scale), 1e-4f));
}

float SphereCollider::WorldRadius() const {
    return radius_ * MaxAbs(GetTransform().LossyScale());
}

}  // namespace engine
