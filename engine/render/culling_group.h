#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Camera;
class RenderSystem;
class Transform;
class World;

struct BoundingSphere {
    Vector3 position{0, 0, 0};
    float radius = 0;
};

// A change of one sphere's visibility or distance band.
struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false, wasVisible = false;
    int currentDistance = 0, previousDistance = 0;
    bool HasBecomeVisible() const { return isVisible && !wasVisible; }
    bool HasBecomeInvisible() const { return !isVisible && wasVisible; }
};

// Watches spheres against a camera and distance bands from a reference point, and reports
// each change after the frame's LateUpdate. Made and kept by game code; it leaves the World
// when destroyed (or disposed).
class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    Ref<Camera> targetCamera;
    std::function<void(const CullingGroupEvent&)> onStateChanged;

    // The spheres; game code may move them in place between frames.
    std::vector<BoundingSphere>& BoundingSpheres() { return spheres_; }
    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    // Only the first count spheres are watched.
    void SetBoundingSphereCount(int count);
    // Band i holds spheres nearer than distances[i]; beyond the last: band distances.size().
    void SetBoundingDistances(std::vector<float> distances) { distances_ = std::move(distances); }
    void SetDistanceReferencePoint(const Vector3& point);
    void SetDistanceReferencePoint(Transform* transform);

    bool IsVisible(int index) const;
    int GetDistance(int index) const;
    // Indices of watched spheres that are (not) visible; returns how many.
    int QueryIndices(bool visible, std::vector<int>& out) const;
    // Leaves the World; no more events.
    void Dispose();

    // Recomputes every sphere's state and raises the changes (the render pass calls it).
    void Update();
    void Detach() { system_ = nullptr; }

private:
    struct State {
        bool visible = false;
        int band = 0;
    };
    int Band(const BoundingSphere& s) const;

    RenderSystem* system_ = nullptr;
    std::vector<BoundingSphere> spheres_;
    std::vector<State> states_;
    int count_ = -1;  // -1: all
    std::vector<float> distances_;
    Vector3 referencePoint_{0, 0, 0};
    Ref<Transform> referenceTransform_;
    bool useTransform_ = false;
};

}  // namespace engine
