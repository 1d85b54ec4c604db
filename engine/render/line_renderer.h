#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A strip through points, in world space or the object's.
class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(GameObject& owner);

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with copies of the last point (or zeros) or drops points from the end.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return positions_; }
    // The points in world space whatever useWorldSpace says.
    std::vector<Vector3> WorldPositions() const;

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1, endWidth = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }

    Bounds WorldBounds() const override;
    const char* Kind() const override { return "Line"; }

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
