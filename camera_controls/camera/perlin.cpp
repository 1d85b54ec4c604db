/*
 * The constructor fills a shuffled permutation and random gradients from the seed, and the three
 * Noise overloads then only read those tables. Each overload splits its coordinates into lattice
 * cells, hashes the cell corners through the permutation to pick gradients, and blends the
 * corners' dot products along eased weights. The result is 0 at integer coordinates, and the
 * pattern repeats every 256 units along each axis.
 */
#include "camera_controls/camera/perlin.h"

#include <cmath>
#include <utility>

#include "engine/math/random.h"

namespace game::camera_controls {

namespace {

float SCurve(float t) {
    return t * t * (3.0f - 2.0f * t);
}
float Mix(float t, float a, float b) {
    return a + t * (b - a);
}

// The lattice cell of a coordinate: its two corners and the offsets from them.
struct Cell {
    // Both corners stay in 0..255; r0 is in [0, 1) and r1 is r0 - 1, the offset from the far
    // corner.
    int b0, b1;
    float r0, r1;
};
Cell Setup(float v) {
    // Adding N keeps the sum positive down to v = -4096, where the truncating cast still acts as a
    // floor. For v = -0.25, t is 4095.75, giving b0 = 255, b1 = 0, r0 = 0.75 and r1 = -0.25.
    const float t = v + static_cast<float>(Perlin::N);
    const int whole = static_cast<int>(t);
    Cell c;
    c.b0 = whole & Perlin::BM;
    c.b1 = (c.b0 + 1) & Perlin::BM;
    c.r0 = t - static_cast<float>(whole);
    c.r1 = c.r0 - 1.0f;
    return c;
}

}  // namespace

Perlin::Perlin(uint32_t seed) {
    engine::Random random(seed);
    const auto next = [&random] { return static_cast<float>(random.Range(0, B + B) - B) / static_cast<float>(B); };
    int i = 0;
    // The order of the draws is part of the result: moving one changes the noise that a seed
    // gives.
    for (i = 0; i < B; ++i) {
        p[i] = i;
        g1[i] = next();
        for (float& g : g2[i]) g = next();
        const float l2 = std::sqrt(g2[i][0] * g2[i][0] + g2[i][1] * g2[i][1]);
        // A gradient drawn as all zeros stays zero instead of being divided by its length.
        if (l2 > 0) g2[i][0] /= l2, g2[i][1] /= l2;
        for (float& g : g3[i]) g = next();
        const float l3 = std::sqrt(g3[i][0] * g3[i][0] + g3[i][1] * g3[i][1] + g3[i][2] * g3[i][2]);
        if (l3 > 0) g3[i][0] /= l3, g3[i][1] /= l3, g3[i][2] /= l3;
    }
    while (--i > 0) std::swap(p[i], p[random.Range(0, B)]);
    // The tables repeat past B so that the sum of a permutation value and a corner, at most 255 +
    // 255 = 510, can be an index without another mask.
    for (i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g1[B + i] = g1[i];
        g2[B + i] = g2[i];
        g3[B + i] = g3[i];
    }
}

float Perlin::Noise(float x) const {
    const Cell c = Setup(x);
    const float sx = SCurve(c.r0);
    const float u = c.r0 * g1[p[c.b0]];
    const float v = c.r1 * g1[p[c.b1]];
    return Mix(sx, u, v);
}

float Perlin::Noise(float x, float y) const {
    const Cell cx = Setup(x);
    const Cell cy = Setup(y);
    const int i = p[cx.b0];
    const int j = p[cx.b1];
    const int b00 = p[i + cy.b0];
    const int b10 = p[j + cy.b0];
    const int b01 = p[i + cy.b1];
    const int b11 = p[j + cy.b1];
    const float sx = SCurve(cx.r0);
    const float sy = SCurve(cy.r0);
    const auto at = [this](int b, float rx, float ry) { return rx * g2[b][0] + ry * g2[b][1]; };
    const float a = Mix(sx, at(b00, cx.r0, cy.r0), at(b10, cx.r1, cy.r0));
    const float b = Mix(sx, at(b01, cx.r0, cy.r1), at(b11, cx.r1, cy.r1));
    return Mix(sy, a, b);
}

float Perlin::Noise(float x, float y, float z) const {
    const Cell cx = Setup(x);
    const Cell cy = Setup(y);
    const Cell cz = Setup(z);
    const int i = p[cx.b0];
    const int j = p[cx.b1];
    const int b00 = p[i + cy.b0];
    const int b10 = p[j + cy.b0];
    const int b01 = p[i + cy.b1];
    const int b11 = p[j + cy.b1];
    const float sx = SCurve(cx.r0);
    const float sy = SCurve(cy.r0);
    const float sz = SCurve(cz.r0);
    const auto at = [this](int b, float rx, float ry, float rz) {
        return rx * g3[b][0] + ry * g3[b][1] + rz * g3[b][2];
    };
    // The z corner is added straight to the hashed xy corner, with no further permutation lookup,
    // and the sum indexes g3.
    float u = at(b00 + cz.b0, cx.r0, cy.r0, cz.r0);
    float v = at(b10 + cz.b0, cx.r1, cy.r0, cz.r0);
    float a = Mix(sx, u, v);
    u = at(b01 + cz.b0, cx.r0, cy.r1, cz.r0);
    v = at(b11 + cz.b0, cx.r1, cy.r1, cz.r0);
    float b = Mix(sx, u, v);
    const float c = Mix(sy, a, b);
    u = at(b00 + cz.b1, cx.r0, cy.r0, cz.r1);
    v = at(b10 + cz.b1, cx.r1, cy.r0, cz.r1);
    a = Mix(sx, u, v);
    u = at(b01 + cz.b1, cx.r0, cy.r1, cz.r1);
    v = at(b11 + cz.b1, cx.r1, cy.r1, cz.r1);
    b = Mix(sx, u, v);
    const float d = Mix(sy, a, b);
    return Mix(sz, c, d);
}

}  // namespace game::camera_controls
