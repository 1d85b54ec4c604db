#include "engine/math/random.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

Random::Random(uint32_t seed) {
    SetSeed(seed);
}

void Random::SetSeed(uint32_t seed) {
    seed_ = seed;
    // splitmix spreads even neighbouring seeds over the whole state.
    uint64_t mix = seed;
    uint64_t a = SplitMix64(mix);
    uint64_t b = SplitMix64(mix);
    state_ = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
              static_cast<uint32_t>(b >> 32)};
    // An all-zero state would stay zero forever.
    if (state_[0] == 0 && state_[1] == 0 && state_[2] == 0 && state_[3] == 0) state_[0] = 1;
}

uint32_t Random::NextUInt() {
    uint32_t result = std::rotl(state_[1] * 5u, 7) * 9u;
    uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 11);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The span can exceed INT_MAX, so it is counted unsigned. Multiply-shift with rejection
    // of the short end keeps every value equally likely.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    uint64_t product = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < span) {
        uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            product = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(product >> 32));
}

float Random::Range(float min, float maxInclusive) {
    float result = min + (maxInclusive - min) * Value();
    // Rounding in the sum may step a hair past an end.
    return std::clamp(result, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

Vector2 Random::InsideUnitCircle() {
    // Rejection from the square: plain arithmetic, so the same on every platform.
    while (true) {
        Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        Vector3 p = InsideUnitSphere();
        float sqrLength = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points near the centre would lose their direction to rounding.
        if (sqrLength > 1e-6f) return p / std::sqrt(sqrLength);
    }
}

Quaternion Random::Rotation() {
    // A point uniform in the 4D ball, pushed to its surface, is a uniform rotation.
    while (true) {
        float w = Range(-1.0f, 1.0f), x = Range(-1.0f, 1.0f);
        float y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
        float sqrLength = w * w + x * x + y * y + z * z;
        if (sqrLength > 1e-6f && sqrLength <= 1.0f) {
            float length = std::sqrt(sqrLength);
            return Quaternion(w / length, x / length, y / length, z / length);
        }
    }
}

}  // namespace engine
