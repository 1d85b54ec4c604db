#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The game's maths types are GLM's. Y is up, Z forward, X right (left-handed).
// Beware: glm::quat's constructor takes (w, x, y, z).
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

// A colour with straight (not premultiplied) alpha; opaque black by default.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    bool operator==(const Color&) const = default;
};

// Blends two colours channel by channel; t is clamped to [0, 1].
inline Color Lerp(const Color& from, const Color& to, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// An axis-aligned rectangle from its corner (x, y) and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMin() const { return x; }
    float xMax() const { return x + width; }
    float yMin() const { return y; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Whether the point lies inside; the low edges count, the high edges do not, so tiled
    // rects never both claim a point.
    bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace engine
