/*
 * Turns a shared triangle mesh into a Bullet collision shape and answers closest-point queries
 * from the same mesh. BuildShape bakes the scale into copied vertices and gives them to a shape
 * that owns its buffers, so a built shape no longer reads the Mesh. ClosestPoint does not use that
 * shape: it walks the source triangles through the object's transform. Both skip triangles whose
 * indices fall outside the vertex list, so they agree on which triangles count.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/bullet.h"

namespace engine {

namespace {

// The triangle shape with the scaled vertices it reads, so both go together.
class OwnedMeshShape final : public btBvhTriangleMeshShape {
public:
    // The base is constructed before the members, so data.get() is read while data still owns the
    // array, and Bullet builds its tree from buffers that are already filled. The later moves
    // change the owner but not the addresses Bullet has stored.
    OwnedMeshShape(std::unique_ptr<btTriangleIndexVertexArray> data, std::vector<btVector3> vertices,
                   std::vector<int32_t> indices)
        : btBvhTriangleMeshShape(data.get(), true),
          data_(std::move(data)),
          vertices_(std::move(vertices)),
          indices_(std::move(indices)) {}

private:
    std::unique_ptr<btTriangleIndexVertexArray> data_;
    // The index array points into these two buffers instead of copying them, so neither vector may
    // grow or be reassigned while the shape lives.
    std::vector<btVector3> vertices_;
    std::vector<int32_t> indices_;
};

std::unique_ptr<btCollisionShape> MakeShape(const Mesh& mesh, const Vector3& scale) {
    std::vector<btVector3> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vector3& v : mesh.vertices) vertices.push_back(bullet::ToBt(v * scale));
    std::vector<int32_t> indices;
    const auto count = static_cast<int32_t>(vertices.size());
    // One or two leftover indices at the end are ignored: with 7 indices the loop runs for i = 0
    // and 3, and index 6 is never read.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            Log::Warningf("mesh collider: triangle {} has an index out of range; skipped", i / 3);
            continue;
        }
        indices.insert(indices.end(), {a, b, c});
    }
    // With no usable triangle there is nothing to build a tree over, so callers get null instead
    // of an empty shape.
    if (indices.empty()) return nullptr;
    // The vectors' buffers do not move when the vectors are moved into the shape.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int32_t);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
    // A btVector3 holds four floats, the last being padding, so the stride must be its full size
    // and not that of three floats.
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    auto data = std::make_unique<btTriangleIndexVertexArray>();
    data->addIndexedMesh(part, PHY_INTEGER);
    return std::make_unique<OwnedMeshShape>(std::move(data), std::move(vertices), std::move(indices));
}

}  // namespace

MeshCollider::MeshCollider(GameObject& owner) : Collider(owner) {}

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    // An already built shape holds copies of the old triangles, so it has to be marked for
    // rebuilding; ClosestPoint uses the new mesh at once.
    mesh_ = std::move(mesh);
    MarkShapeDirty();
}

Vector3 MeshCollider::ClosestPoint(const Vector3& point) const {
    // Without a mesh, or when no triangle is valid, the query point itself comes back.
    if (!mesh_) return point;
    const Transform& t = GetTransform();
    Vector3 best = point;
    // Negative means that no triangle has been measured yet.
    float bestDistance = -1;
    // Closest point on each triangle (Ericson's region test), in world space.
    for (size_t i = 0; i + 2 < mesh_->triangles.size(); i += 3) {
        const auto n = static_cast<int32_t>(mesh_->vertices.size());
        const int32_t ia = mesh_->triangles[i], ib = mesh_->triangles[i + 1], ic = mesh_->triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
        const Vector3 a = t.TransformPoint(mesh_->vertices[ia]);
        const Vector3 b = t.TransformPoint(mesh_->vertices[ib]);
        const Vector3 c = t.TransformPoint(mesh_->vertices[ic]);
        const Vector3 ab = b - a, ac = c - a, ap = point - a;
        Vector3 q;
        const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
        const Vector3 bp = point - b;
        const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
        const Vector3 cp = point - c;
        const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
        // These are unnormalised barycentric weights of the projected point. For a = (0,0,0), b =
        // (4,0,0), c = (0,4,0) and point (1,1,5), va = 128, vb = 64 and vc = 64, so the inside
        // case gives a + ab * 0.25 + ac * 0.25 = (1,1,0).
        const float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
        // The order matters: the three corners are ruled out first, then the three edges, and only
        // then is the point known to project inside the face.
        if (d1 <= 0 && d2 <= 0)
            q = a;
        else if (d3 >= 0 && d4 <= d3)
            q = b;
        else if (d6 >= 0 && d5 <= d6)
            q = c;
        else if (vc <= 0 && d1 >= 0 && d3 <= 0)
            q = a + ab * (d1 / (d1 - d3));
        else if (vb <= 0 && d2 >= 0 && d6 <= 0)
            q = a + ac * (d2 / (d2 - d6));
        else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
            q = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
        else {
            const float denom = 1.0f / (va + vb + vc);
            q = a + ab * (vb * denom) + ac * (vc * denom);
        }
        const float dist = glm::distance(q, point);
        if (bestDistance < 0 || dist < bestDistance) {
            bestDistance = dist;
            best = q;
        }
    }
    return best;
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    if (!mesh_) return nullptr;
    return MakeShape(*mesh_, scale);
}

}  // namespace engine
