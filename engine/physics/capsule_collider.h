#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule by centre, radius, total height (end to end) and axis (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(GameObject& owner);

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    int Direction() const { return direction_; }
    void SetDirection(int direction);

    Vector3 ClosestPoint(const Vector3& point) const override;
    // The world centres of the two end spheres and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& radius) const;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    // The scaled radius and half length of the middle segment.
    void Scaled(const Vector3& scale, float& radius, float& halfSegment) const;

    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
