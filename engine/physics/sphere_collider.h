#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A sphere by centre and radius; the radius scales with the largest axis of the object.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(GameObject& owner);

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    float WorldRadius() const;

    Vector3 center_{0, 0, 0};
    float radius_ = 0.5f;
};

}  // namespace engine
