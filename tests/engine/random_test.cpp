/*
 * Checks a seeded random generator in two ways: exact sequences for reproducibility, and bounds or
 * averages for the shape of its output. The statistical tests use fixed seeds, so they give the
 * same result on each run and their tolerances need no margin for bad luck. Bounds are asserted
 * inside the sampling loops, while spread is judged on totals afterwards.
 */
#include "engine/math/random.h"

#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// The generator comes in by reference, so drawing advances the caller's own state; a copy would
// make a second call repeat the first.
std::vector<uint32_t> Draw(Random& random, int count) {
    std::vector<uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<uint32_t> first = Draw(a, 64);
    EXPECT_EQ(first, Draw(b, 64));
    EXPECT_NE(first, Draw(c, 64));

    // By now a is 64 draws along, so this shows that reseeding rewinds the whole state.
    a.SetSeed(42);
    EXPECT_EQ(a.Seed(), 42u);
    EXPECT_EQ(Draw(a, 64), first);
}

TEST(Random, SequenceIsPinnedAcrossPlatforms) {
    // Replays depend on these exact numbers. They come from an independent run of
    // splitmix64 seeding and xoshiro128**; a change here breaks every recorded replay.
    struct Case {
        uint32_t seed;
        std::array<uint32_t, 4> values;
    };
    const std::vector<Case> cases = {
        {0, {0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405}},
        {1, {0x650941ba, 0x54d30301, 0x25d2f321, 0x3fabdca9}},
        {12345, {0x89f4befd, 0x94e95a78, 0x7a8293bc, 0xf0f3ccf8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        Random random(c.seed);
        for (uint32_t expected : c.values) EXPECT_EQ(random.NextUInt(), expected);
    }
}

TEST(Random, IntRangeNeverReturnsItsUpperEnd) {
    struct Case {
        int min, maxExclusive;
    };
    // {7, 8} leaves one possible result. The last two spans are 4294967295 and 2147483648, both
    // too wide for an int, so a width computed in signed arithmetic would overflow.
    const std::vector<Case> cases = {{0, 3}, {-5, -2}, {7, 8}, {INT32_MIN, INT32_MAX}, {-1, INT32_MAX}};
    Random random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.maxExclusive << ")");
        for (int i = 0; i < 5000; ++i) {
            int v = random.Range(c.min, c.maxExclusive);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.maxExclusive);
        }
    }
    // Empty and reversed integer ranges return min.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, IntRangeCoversEveryValueEvenly) {
    Random random(99);
    std::array<int, 10> counts{};
    for (int i = 0; i < 20000; ++i) ++counts[random.Range(0, 10)];
    for (int count : counts) {
        // Ten values over 20000 draws give about 2000 each, with a standard deviation near 42.
        EXPECT_GT(count, 1800);
        EXPECT_LT(count, 2200);
    }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    struct Case {
        float min, max;
    };
    const std::vector<Case> cases = {{0, 1}, {-3, 3}, {2, 2}, {5, -5}, {1e-8f, 1e-7f}, {-1e30f, 1e30f}};
    Random random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << "]");
        // Float ranges may be given reversed, as {5, -5} is, so the bounds are sorted before
        // checking.
        float low = std::min(c.min, c.max), high = std::max(c.min, c.max);
        for (int i = 0; i < 5000; ++i) {
            float v = random.Range(c.min, c.max);
            ASSERT_GE(v, low);
            ASSERT_LE(v, high);
        }
    }
    // Each extreme starts at the opposite end, so the first draw replaces it.
    float lowest = 1, highest = 0, sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = random.Value();
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_NEAR(sum / 20000, 0.5f, 0.01f);
}

TEST(Random, GeometricDraws) {
    Random random(11);
    Vector3 directionSum(0);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Magnitude(random.InsideUnitCircle()), 1.0f);
        ASSERT_LE(Magnitude(random.InsideUnitSphere()), 1.0f);
        Vector3 direction = random.OnUnitSphere();
        ASSERT_NEAR(Magnitude(direction), 1.0f, 1e-5f);
        directionSum += direction;
        ASSERT_NEAR(glm::length(random.Rotation()), 1.0f, 1e-5f);
    }
    // Spread over the whole sphere, not bunched on one side.
    EXPECT_LT(Magnitude(directionSum) / 2000, 0.05f);
}

}  // namespace
}  // namespace engine
