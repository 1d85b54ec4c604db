/*
 * Describes a capsule as a middle segment with a radius around it, for Bullet and for
 * closest-point queries. Scaled does the sizing for both BuildShape and WorldSegment, so the two
 * agree for the same scale.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/transform.h"
#include "engine/physics/bullet.h"

namespace engine {

CapsuleCollider::CapsuleCollider(GameObject& owner) : Collider(owner) {}

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int direction) {
    // An axis out of range becomes Y, since direction_ indexes vector components unchecked
    // elsewhere.
    direction_ = direction < 0 || direction > 2 ? 1 : direction;
    MarkShapeDirty();
}

void CapsuleCollider::WorldSegment(Vector3& a, Vector3& b, float& radius) const {
    float half = 0;
    Scaled(GetTransform().LossyScale(), radius, half);
    Vector3 axis(0);
    axis[direction_] = 1;
    const Vector3 c = ShapeWorldPosition();
    const Vector3 along = GetTransform().Rotation() * axis * half;
    a = c - along;
    b = c + along;
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
    Vector3 a, b;
    float r = 0;
    WorldSegment(a, b, r);
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A capsule shrunk to a sphere has a segment of zero length; t is then 0 instead of a division
    // by zero.
    const float t = len2 > 0 ? glm::clamp(glm::dot(point - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    const Vector3 onSegment = a + ab * t;
    const Vector3 d = point - onSegment;
    const float len = glm::length(d);
    return len <= r ? point : onSegment + d * (r / len);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    float r = 0, half = 0;
    Scaled(scale, r, half);
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, half * 2);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, half * 2);
        default:
            // Bullet takes the distance between the end spheres' centres, not the total height.
            return std::make_unique<btCapsuleShape>(r, half * 2);
    }
}

void CapsuleCollider::Scaled(const Vector3& scale, float& radius, float& halfSegment) const {
    const Vector3 s = glm::abs(scale);
    const float along = s[direction_];
    // The larger of the two cross scales wins, so the section stays round.
    const float across = glm::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    radius = glm::max(radius_ * across, 1e-4f);
    // With radius 0.5, height 2 and scale (1, 2, 3) along Y, the radius is 1.5 and this is 2 - 1.5
    // = 0.5. A height below two radii gives 0, a sphere.
    halfSegment = glm::max(height_ * along * 0.5f - radius, 0.0f);
}

}  // namespace engine
