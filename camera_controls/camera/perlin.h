#pragma once

#include <array>
#include <cstdint>

namespace game::camera_controls {

// Classic gradient noise in one, two and three dimensions. Its gradient and permutation tables
// are filled from a seeded generator, so a World's shakes repeat with its seed.
class Perlin {
public:
    static constexpr int B = 0x100;
    static constexpr int BM = 0xff;
    static constexpr int N = 0x1000;

    explicit Perlin(uint32_t seed);

    float Noise(float x) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

private:
    std::array<int, B + B + 2> p{};
    std::array<float, B + B + 2> g1{};
    std::array<std::array<float, 2>, B + B + 2> g2{};
    std::array<std::array<float, 3>, B + B + 2> g3{};
};

}  // namespace game::camera_controls
