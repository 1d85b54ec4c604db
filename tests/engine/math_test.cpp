/*
 * Pins the math helpers to values worked out in advance, mostly in tables: a loop runs each row
 * and SCOPED_TRACE names it when it fails. Results that must land exactly, such as a reached
 * target, are often compared with EXPECT_EQ, and rounded ones through a tolerance. Rotations are
 * mostly compared by what they do to the axes, since two different quaternions can mean the same
 * turn. Angles are in degrees, with x to the right, y up and z forward.
 */
#include "engine/math/mathf.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtx/string_cast.hpp>

namespace engine {
namespace {

const Vector3 kRight(1, 0, 0), kUp(0, 1, 0), kForward(0, 0, 1);
const Vector3 kLeft(-1, 0, 0), kDown(0, -1, 0), kBack(0, 0, -1);

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_LT(Distance(actual, expected), tolerance) << glm::to_string(actual) << " vs " << glm::to_string(expected);
}

// Two rotations are the same when they turn every axis alike (q and -q included).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    ExpectNear(actual * kRight, expected * kRight, 1e-4f);
    ExpectNear(actual * kUp, expected * kUp, 1e-4f);
    ExpectNear(actual * kForward, expected * kForward, 1e-4f);
}

TEST(Mathf, EpsilonIsTheSmallestSubnormal) {
    EXPECT_EQ(Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_FLOAT_EQ(Epsilon / 1.401298e-45f, 1.0f);
    // Half of the smallest subnormal lies midway between it and zero and rounds to the even one,
    // zero. The literal above reads as the same float as Epsilon, so the ratio is 1.
    EXPECT_EQ(Epsilon / 2.0f, 0.0f);
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(-2, 0, 3), 0);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.1f), -1.0f);
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat wraps negatives upwards: -1 in length 3 gives 2. PingPong runs there and back over
    // twice the length: 7 wraps to 1 in 6, and -1 wraps to 5, which is 1 on the way back. At t
    // equal to length Repeat is back at 0 while PingPong is at its peak, 3.
    const std::vector<Case> cases = {
        {-1, 3, 2, 1}, {7, 3, 1, 1}, {3, 3, 0, 3},           {4.5f, 3, 1.5f, 1.5f},
        {0, 2, 0, 0},  {5, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f}, {0.5f, 0, 0, 0},  // no length: nothing to wrap into
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_FLOAT_EQ(Repeat(c.t, c.length), c.repeat);
        EXPECT_FLOAT_EQ(PingPong(c.t, c.length), c.pingPong);
    }
}

TEST(Mathf, AnglesTakeTheShortWayRound) {
    struct Case {
        float current, target, delta;
    };
    // The result lies above -180 and up to 180: 0 to 190 gives 190 - 360 = -170, and a half turn
    // reads +180 whichever way it is asked for.
    const std::vector<Case> cases = {
        {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 190, -170}, {720, 0, 0}, {-30, 30, 60}, {0, -180, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.delta);
    }
    // These results are not wrapped: 350 + 20 * 0.5 stays 360, and t = 2 is held to 1, giving 10 -
    // 20 = -10.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 2.0f), -10);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355);
    // 30 covers the 20 degrees that remain, so the target comes back as it was given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, RoundHalfEvenTable) {
    struct Case {
        float value, rounded;
    };
    // Ties go to the even neighbour. 0.49999997 is there because adding 0.5 to it in float rounds
    // up to 1, so a floor of the sum would be wrong; 16777216 is 2^24, where floats have no
    // fractions left.
    const std::vector<Case> cases = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2},   {3.5f, 4},        {-1.5f, -2}, {-2.5f, -2},
        {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {0.49999997f, 0}, {7.0f, 7},   {16777216.0f, 16777216.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded);
        EXPECT_EQ(RoundToInt(c.value), static_cast<int>(c.rounded));
    }
    float minusHalf = RoundHalfEven(-0.5f);
    EXPECT_EQ(minusHalf, 0.0f);
    // -0 equals 0 under EXPECT_EQ, so the kept sign needs its own check.
    EXPECT_TRUE(std::signbit(minusHalf));
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    struct Case {
        float value;
        int floor, ceil, round;
    };
    // Casting a float outside the int range, or a NaN, is undefined in C++, so the limits have to
    // be applied before the cast. NaN gives 0.
    const std::vector<Case> cases = {
        {-0.5f, -1, 0, 0},
        {2.5f, 2, 3, 2},
        {-3.0f, -3, -3, -3},
        {1e10f, INT32_MAX, INT32_MAX, INT32_MAX},
        {-1e10f, INT32_MIN, INT32_MIN, INT32_MIN},
        {Infinity, INT32_MAX, INT32_MAX, INT32_MAX},
        {std::nanf(""), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FloorToInt(c.value), c.floor);
        EXPECT_EQ(CeilToInt(c.value), c.ceil);
        EXPECT_EQ(RoundToInt(c.value), c.round);
    }
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    // The tolerance grows with the values: 0.5 passes at a million while 0.00001 fails at 1. Near
    // zero a tiny fixed floor takes over, which lets Epsilon through but not 1e-40.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0.0f, Epsilon));
    EXPECT_FALSE(Approximately(0.0f, 1e-40f));
}

TEST(Mathf, MoveTowardsLandsExactlyOnTarget) {
    struct Case {
        float current, target, maxDelta, result;
    };
    const std::vector<Case> cases = {
        {0, 10, 3, 3}, {0, 10, 20, 10}, {10, 0, 3, 7}, {5, 5, 1, 5}, {0, 10, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " by " << c.maxDelta);
        EXPECT_EQ(MoveTowards(c.current, c.target, c.maxDelta), c.result);
    }
    struct VectorCase {
        Vector3 current, target;
        float maxDelta;
        Vector3 result;
    };
    // (3, 4, 0) is 5 long, so a step of 1 covers a fifth of it: (0.6, 0.8, 0). The last row has no
    // distance to divide by.
    const std::vector<VectorCase> vectorCases = {
        {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
        {{0, 0, 0}, {3, 4, 0}, 1, {0.6f, 0.8f, 0}},
        {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},
        {{1, 1, 1}, {1, 1, 1}, 0, {1, 1, 1}},
    };
    for (const VectorCase& c : vectorCases) {
        SCOPED_TRACE(glm::to_string(c.target));
        ExpectNear(MoveTowards(c.current, c.target, c.maxDelta), c.result);
    }
    EXPECT_EQ(MoveTowards(Vector3(0, 0, 0), Vector3(3, 4, 0), 5), Vector3(3, 4, 0));
}

TEST(Mathf, NormalizeGivesZeroForTinyVectors) {
    ExpectNear(Normalize(Vector3(3, 4, 0)), {0.6f, 0.8f, 0});
    EXPECT_EQ(Normalize(Vector3(1e-6f, 0, 0)), Vector3(0));
    // A length of 1e-5 still counts as too short, so callers can get a zero vector back instead of
    // a unit one.
    EXPECT_EQ(Normalize(Vector3(1e-5f, 0, 0)), Vector3(0));
    EXPECT_EQ(Normalize(Vector3(0)), Vector3(0));
    EXPECT_EQ(Normalize(Vector2(1e-6f, 0)), Vector2(0));
    EXPECT_FLOAT_EQ(Magnitude(Normalize(Vector2(0, -7))), 1.0f);
}

TEST(Mathf, VectorOperations) {
    ExpectNear(Cross(kRight, kUp), kForward);
    ExpectNear(ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5});
    ExpectNear(Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    ExpectNear(Project({3, 4, 5}, {0, 0, 0}), {0, 0, 0});
    ExpectNear(Reflect({1, -1, 0}, kUp), {1, 1, 0});
    ExpectNear(ClampMagnitude({30, 40, 0}, 5), {3, 4, 0});
    ExpectNear(ClampMagnitude({3, 0, 0}, 5), {3, 0, 0});
    ExpectNear(Scale({1, 2, 3}, {4, 5, 6}), {4, 10, 18});
    ExpectNear(Lerp(Vector3(0), Vector3(10, 0, 0), 2.0f), {10, 0, 0});
    ExpectNear(Slerp(kForward, kRight * 3.0f, 0.5f), Normalize({1, 0, 1}) * 2.0f);
    ExpectNear(Slerp(kForward, kBack, 0.5f), kRight, 1e-4f);  // opposite: turns about up
}

TEST(Mathf, AnglesBetweenVectors) {
    struct Case {
        Vector3 from, to, axis;
        float signedAngle;
    };
    // The sign follows the side the cross product falls on: forward x right is up, so the angle is
    // +90 about up and -90 about down. A half turn has no such side and counts as positive.
    const std::vector<Case> cases = {
        {kForward, kRight, kUp, 90},  // yaw to the right is positive
        {kRight, kForward, kUp, -90},        {kForward, kRight, kDown, -90},
        {kForward, kUp, kRight, -90},  // pitching up is negative about right
        {kForward, kBack, kUp, 180},         {kForward, {1, 0, 1}, kUp, 45},
        {kForward, kForward * 5.0f, kUp, 0}, {kForward, {0, 0, 0}, kUp, 0},  // no direction, no angle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::to_string(c.from) + " -> " + glm::to_string(c.to));
        EXPECT_NEAR(SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-4f);
        EXPECT_NEAR(Angle(c.from, c.to), std::fabs(c.signedAngle), 1e-4f);
    }
}

TEST(Mathf, EulerAppliesZThenXThenY) {
    struct Case {
        Vector3 euler, in, out;
    };
    // The turns are about fixed axes. In {90, 90, 0} pitch takes forward to down and yaw leaves it
    // there; yaw first would give right, which pitch then leaves alone.
    const std::vector<Case> cases = {
        {{0, 90, 0}, kForward, kRight},                                   // positive yaw turns right
        {{90, 0, 0}, kForward, kDown},                                    // positive pitch looks down
        {{0, 0, 90}, kRight, kUp},       {{90, 90, 0}, kForward, kDown},  // pitch before yaw
        {{0, 90, 90}, kUp, kForward},                                     // roll before yaw
        {{90, 0, 90}, kRight, kForward},                                  // roll before pitch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::to_string(c.euler));
        ExpectNear(Rotate(Euler(c.euler), c.in), c.out);
    }
}

TEST(Mathf, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in, expected;
    };
    // Pitch comes back within 90 degrees of level, so 190 turns into -10, written 350, with yaw
    // and roll flipped by 180. At the poles yaw and roll turn about one line and are merged: 30 -
    // 20 = 10 looking down, 30 + 20 = 50 looking up.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{0, -90, 0}, {0, 270, 0}},
        {{10, 370, -20}, {10, 10, 340}},
        {{190, 0, 0}, {350, 180, 180}},  // pitch past vertical flips yaw and roll
        {{-45, 135, -170}, {315, 135, 190}},
        {{90, 30, 0}, {90, 30, 0}},  // looking straight down: roll goes to yaw
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},  // straight up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::to_string(c.in));
        Vector3 out = EulerAngles(Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
            EXPECT_NEAR(DeltaAngle(out[i], c.expected[i]), 0.0f, 1e-2f) << "component " << i;
        }
        ExpectSameRotation(Euler(out), Euler(c.in));
    }
}

TEST(Mathf, LookRotationBuildsTheBasis) {
    const float h = std::sqrt(0.5f);
    struct Case {
        Vector3 forward, up, right, upOut, forwardOut;
    };
    // Forward wins and up is a hint: (1, 1, 0) loses its part along forward and becomes (0, 1, 0).
    // When the two are parallel their cross product is zero, and right falls back to +x.
    const std::vector<Case> cases = {
        {kForward, kUp, kRight, kUp, kForward},
        {kRight, kUp, kBack, kUp, kRight},
        {kBack, kUp, kLeft, kUp, kBack},
        {{0, 3, 3}, kUp, kRight, {0, h, -h}, {0, h, h}},  // not unit, tilted up
        {{2, 0, 0}, {1, 1, 0}, kBack, kUp, kRight},       // up not square to forward
        {kUp, kUp, kRight, kBack, kUp},                   // forward along up
        {kDown, kUp, kRight, kForward, kDown},
        {kForward, kForward, kRight, kUp, kForward},
        {{0, 0, 0}, kUp, kRight, kUp, kForward},  // no direction: identity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::to_string(c.forward) + " up " + glm::to_string(c.up));
        Quaternion q = LookRotation(c.forward, c.up);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectNear(q * kRight, c.right);
        ExpectNear(q * kUp, c.upOut);
        ExpectNear(q * kForward, c.forwardOut);
    }
}

TEST(Mathf, YawIsAtan2OfXAndZ) {
    const std::vector<Vector3> directions = {kForward, kRight, kBack, kLeft, {1, 0, 1}, {-2, 0, 1}, {3, 5, -1}};
    for (Vector3 d : directions) {
        SCOPED_TRACE(glm::to_string(d));
        // x comes first in atan2, so 0 is forward and the angle grows to the right. Repeat brings
        // left from -90 to 270, and the height in {3, 5, -1} has no part in it.
        float yaw = Repeat(std::atan2(d.x, d.z) * Rad2Deg, 360.0f);
        EXPECT_NEAR(DeltaAngle(EulerAngles(LookRotation(d)).y, yaw), 0.0f, 1e-3f);
    }
    EXPECT_NEAR(EulerAngles(LookRotation(kRight)).y, 90.0f, 1e-3f);
    ExpectNear(LookRotation(kRight) * kForward, kRight);
}

TEST(Mathf, QuaternionHelpers) {
    Quaternion yaw90 = Euler(0, 90, 0);
    EXPECT_NEAR(Angle(Identity(), yaw90), 90.0f, 1e-3f);
    EXPECT_EQ(Angle(yaw90, -yaw90), 0.0f);
    ExpectSameRotation(AngleAxis(90, {0, 5, 0}), yaw90);
    ExpectSameRotation(AngleAxis(90, {0, 0, 0}), Identity());
    ExpectSameRotation(Inverse(yaw90) * yaw90, Identity());
    ExpectSameRotation(Slerp(Identity(), yaw90, 0.5f), Euler(0, 45, 0));
    ExpectSameRotation(Lerp(Identity(), yaw90, 2.0f), yaw90);
    // -yaw90 is the same turn as yaw90 with the opposite sign. Without flipping it the blend would
    // go the long way and stand at -135 degrees halfway.
    ExpectSameRotation(Slerp(Identity(), -yaw90, 0.5f), Euler(0, 45, 0));  // short arc

    ExpectNear(FromToRotation(kForward, kRight) * kForward, kRight);
    ExpectNear(FromToRotation({0, 0, 2}, {0, 3, 3}) * kForward, Normalize({0, 1, 1}));
    // Opposite vectors have a zero cross product and so no axis of their own. Up is used, which a
    // half turn leaves in place; for up to down that axis cannot serve, so just the arrival is
    // checked.
    ExpectNear(FromToRotation(kForward, kBack) * kForward, kBack);
    ExpectNear(FromToRotation(kForward, kBack) * kUp, kUp);  // half turn about up
    ExpectNear(FromToRotation(kUp, kDown) * kUp, kDown);
    ExpectSameRotation(FromToRotation(kForward, kForward), Identity());
}

TEST(Mathf, RotateTowardsStepsByAtMostTheMaximum) {
    Quaternion target = Euler(0, 90, 0);
    Quaternion step = RotateTowards(Identity(), target, 30);
    EXPECT_NEAR(Angle(Identity(), step), 30.0f, 1e-2f);
    EXPECT_NEAR(EulerAngles(step).y, 30.0f, 1e-2f);
    EXPECT_EQ(RotateTowards(Identity(), target, 200), target);
    EXPECT_EQ(RotateTowards(target, target, 1), target);
}

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedSteps) {
    // Worked by hand, e.g. the first row: T' = 1, w = 2, x = 0.2,
    // e = 1 / (1 + 0.2 + 0.48 * 0.04 + 0.235 * 0.008) = 1 / 1.22108 = 0.8189472;
    // d = -10, g' = 10, t = (0 + 2 * -10) * 0.1 = -2, v = (0 + 4) * e = 3.2757886,
    // result = 10 + (-10 - 2) * e = 0.1726341.
    struct Case {
        const char* name;
        float current, target, velocity, smoothTime, maxSpeed, dt, result, velocityAfter;
    };
    // Second row: 2 * 1 holds d to -2, t = 2 * -2 * 0.1 = -0.4, result = 2 - 2.4 * e = 0.0345268.
    // Fourth row: t = (100 - 2) * 0.1 = 9.8, which puts the result at 1 + 8.8 * e = 8.2, past the
    // target, so it is set to 1 with velocity 0.
    const std::vector<Case> cases = {
        {"from rest", 0, 10, 0, 1, Infinity, 0.1f, 0.1726341f, 3.2757886f},
        {"speed limit clamps d to 2", 0, 10, 0, 1, 2, 0.1f, 0.0345268f, 0.6551577f},
        {"downwards while moving the wrong way", 5, -5, -3, 0.5f, Infinity, 0.02f, 4.9151368f, -5.5022547f},
        {"overshoot lands on the target and stops", 0, 1, 100, 1, Infinity, 0.1f, 1, 0},
        {"no time passes", 3, 7, 2, 1, Infinity, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float velocity = c.velocity;
        float result = SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.maxSpeed, c.dt);
        EXPECT_NEAR(result, c.result, 1e-5f);
        EXPECT_NEAR(velocity, c.velocityAfter, 1e-5f);
    }

    // 350 -> 10 is 20 degrees up, towards 370, never 340 degrees down.
    float velocity = 0;
    EXPECT_NEAR(SmoothDampAngle(350, 10, velocity, 1, Infinity, 0.1f), 350.3452681f, 1e-4f);
    EXPECT_NEAR(velocity, 6.5515773f, 1e-4f);
}

TEST(Mathf, SmoothDampOnVectorsLimitsAndStopsOnTheWholeVector) {
    const float e = 0.8189472f;  // as in the scalar worked example
    struct Case {
        const char* name;
        Vector3 current, target, velocity;
        float maxSpeed;
        Vector3 result, velocityAfter;
    };
    // Cutting each axis to 5 by itself would give (-5, -5, 0) and bend the path. In the last row x
    // has t = (20 - 2) * 0.1 = 1.8, so it reaches 1 + 0.8 * e = 1.655.
    const std::vector<Case> cases = {
        {"from rest", {0, 0, 0}, {10, 0, 0}, {0, 0, 0}, Infinity, {0.1726341f, 0, 0}, {3.2757886f, 0, 0}},
        // |d| = 50 is cut to 5 along its own direction: d = (-3, -4, 0), t = 0.2 d.
        {"speed limit on the length",
         {0, 0, 0},
         {30, 40, 0},
         {0, 0, 0},
         5,
         {3 - 3.6f * e, 4 - 4.8f * e, 0},
         {1.2f * e, 1.6f * e, 0}},
        {"overshoot lands on the target and stops", {0, 0, 0}, {1, 0, 0}, {100, 0, 0}, Infinity, {1, 0, 0}, {0, 0, 0}},
        // x passes its target but the vector as a whole has not arrived.
        {"one component past is not an overshoot",
         {0, 0, 0},
         {1, 10, 0},
         {20, 0, 0},
         Infinity,
         {1.6551577f, 0.1726341f, 0},
         {13.4307334f, 3.2757886f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 velocity = c.velocity;
        ExpectNear(SmoothDamp(c.current, c.target, velocity, 1, c.maxSpeed, 0.1f), c.result);
        ExpectNear(velocity, c.velocityAfter, 1e-4f);
    }
}

TEST(Mathf, SmoothDampSettlesOnTheTarget) {
    float value = 0, velocity = 0;
    // 600 frames are 10 s, over 30 smooth times. velocity has to carry over between calls.
    for (int frame = 0; frame < 600; ++frame) value = SmoothDamp(value, 10, velocity, 0.3f, Infinity, 1.0f / 60);
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-3f);
}

TEST(Types, ColorAndRect) {
    Color red{1, 0, 0};
    EXPECT_EQ(red.a, 1.0f);
    EXPECT_EQ(Lerp(red, Color{0, 0, 1, 0}, 0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(Lerp(red, Color{0, 0, 1, 0}, 3.0f), (Color{0, 0, 1, 0}));
    EXPECT_NE(red, Color{});

    Rect rect{10, 20, 100, 50};
    EXPECT_EQ(rect.xMax(), 110.0f);
    EXPECT_EQ(rect.yMax(), 70.0f);
    EXPECT_EQ(rect.center(), Vector2(60, 45));
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The low edges belong to the rect and the high ones do not, so two rects side by side do not
    // both hold a point on their shared edge.
    const std::vector<Case> cases = {
        {{10, 20}, true},   {{60, 45}, true},  {{109.9f, 69.9f}, true},
        {{110, 45}, false}, {{60, 70}, false}, {{9.9f, 45}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(glm::to_string(c.point));
        EXPECT_EQ(rect.Contains(c.point), c.inside);
    }
}

}  // namespace
}  // namespace engine
