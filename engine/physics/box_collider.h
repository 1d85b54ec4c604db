#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box by centre and size in the object's local space.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(GameObject& owner);

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center);
    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size);

    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
    Vector3 ShapeCenter() const override { return center_; }

private:
    Vector3 center_{0, 0, 0};
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
