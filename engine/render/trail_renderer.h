#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A trail of the object's recent positions, each kept for time seconds.
class TrailRenderer final : public Renderer {
public:
    explicit TrailRenderer(GameObject& owner) : Renderer(owner) {}

    float time = 0.5f;
    float startWidth = 1, endWidth = 0;
    // Whether new points are added as the object moves.
    bool emitting = true;
    float minVertexDistance = 0.1f;

    // Forgets every point.
    void Clear() { points_.clear(); }
    int PositionCount() const { return static_cast<int>(points_.size()); }
    std::vector<Vector3> Positions() const;

    // Ages the points and adds the object's position (the render pass calls it each frame).
    void Advance(float dt);
    Bounds WorldBounds() const override;
    const char* Kind() const override { return "Trail"; }

private:
    struct Point {
        Vector3 position;
        float age;
    };
    std::vector<Point> points_;
};

}  // namespace engine
