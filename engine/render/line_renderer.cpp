/*
 * Stores a line's points as given and converts them to world space on request, from which the
 * bounds are built. A new line has two points, one unit apart along z.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace engine {

LineRenderer::LineRenderer(GameObject& owner) : Renderer(owner) {
    positions_ = {{0, 0, 0}, {0, 0, 1}};
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) count = 0;
    Vector3 fill = positions_.empty() ? Vector3(0, 0, 0) : positions_.back();
    positions_.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Warningf("{}: line point {} is outside its {} points", Name(), index, PositionCount());
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index is not logged here and reads as the origin.
    if (index < 0 || index >= PositionCount()) return {0, 0, 0};
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const Vector3& p : positions_) out.push_back(GetTransform().TransformPoint(p));
    return out;
}

Bounds LineRenderer::WorldBounds() const {
    std::vector<Vector3> points = WorldPositions();
    // Without points there is no front() to start from, so the box is empty at the object's
    // position.
    if (points.empty()) return {GetTransform().Position(), {0, 0, 0}};
    Bounds b{points.front(), {0, 0, 0}};
    for (const Vector3& p : points) b.Encapsulate(p);
    // Half the wider end pads every axis: widths 1 and 3 add 1.5 each way. The width is taken as
    // it is, even when the points are transformed from local space.
    float w = std::max(startWidth, endWidth) * 0.5f;
    b.extents += Vector3(w, w, w);
    return b;
}

}  // namespace engine
