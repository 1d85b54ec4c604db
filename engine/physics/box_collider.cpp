/*
 * Keeps a box as a local centre and size, and builds the Bullet box from it at a given scale. The
 * setters store the value and mark the shape dirty; ClosestPoint works from the stored values
 * without Bullet.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/transform.h"
#include "engine/physics/bullet.h"

namespace engine {

BoxCollider::BoxCollider(GameObject& owner) : Collider(owner) {}

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeDirty();
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    const Transform& t = GetTransform();
    const Vector3 half = size_ * 0.5f;
    const Vector3 local = glm::clamp(t.InverseTransformPoint(point) - center_, -half, half);
    return t.TransformPoint(local + center_);
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    // Mirrored (negative) scales give positive extents, and a flat box keeps a sliver of
    // thickness.
    const Vector3 half = glm::max(glm::abs(size_ * scale) * 0.5f, Vector3(1e-4f));
    auto shape = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a margin thinner than they are.
    const float smallest = glm::min(half.x, glm::min(half.y, half.z));
    // A half extent of 0.02 gives a margin of 0.01; from 0.08 up it stays at 0.04.
    shape->setMargin(glm::min(0.04f, smallest * 0.5f));
    return shape;
}

}  // namespace engine
