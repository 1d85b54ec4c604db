#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// Triangles in an object's local space (three indices per triangle).
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;
};

// A static triangle mesh (roads, buildings); bodies do not take mesh colliders.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(GameObject& owner);

    const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
