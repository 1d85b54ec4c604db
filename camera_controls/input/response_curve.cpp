/*
 * Looks a value up by walking the keys in order, so they must be sorted by rising x.
 */
#include "camera_controls/input/response_curve.h"

namespace game::camera_controls {

float ResponseCurve::Evaluate(float x) const {
    if (keys.empty()) return 0;
    if (x <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const engine::Vector2 a = keys[i - 1];
        const engine::Vector2 b = keys[i];
        // Between (0, 0) and (1, 1), x 0.25 gives 0.25.
        if (x <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

}  // namespace game::camera_controls
