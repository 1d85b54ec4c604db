/*
 * Provides scalar, vector, rotation and smoothing maths on floats, with angles passed in and out
 * in degrees. Nothing here keeps state; the smoothing functions carry their velocity in a
 * reference that the caller holds between calls. Small scalar helpers such as Clamp01, Repeat and
 * Sign carry the interpolation and angle code, and the vector Slerp builds on the rotation
 * functions. Zero-length or parallel input mostly takes an early exit with a fixed result, such as
 * the identity, ahead of a division that would fail.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;
constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;
// Lengths at or below this have no dependable direction, so Normalize, the vector Slerp and
// LookRotation treat them as zero.
constexpr float kNormalizeMin = 1e-5f;

// A float to int conversion that cannot be undefined: saturates, NaN gives 0.
int SaturatingToInt(double v) {
    // NaN fails both range tests below, so it has to be caught before the cast.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(v);
}

// An angle in degrees wrapped into [0, 360), with no 360 left by rounding and no -0.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and the next line makes it 330.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    // An angle such as -1e-9 wraps to just under 360 in double, then rounds up to 360 as a float.
    if (result >= 360.0f) result = 0.0f;
    return result + 0.0f;
}

// Shared by Slerp and RotateTowards; expects unit quaternions, and t outside 0 to 1 carries on
// past the ends.
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float cosTheta = glm::dot(a, b);
    // q and -q are the same rotation, so flipping b on a negative dot product picks the shorter
    // arc.
    if (cosTheta < 0) {
        b = -b;
        cosTheta = -cosTheta;
    }
    // Nearly equal rotations bring sinTheta close to zero, so a normalised straight blend replaces
    // the division. This also catches a dot product rounded above 1, where acos gives NaN.
    if (cosTheta > 1.0f - 1e-6f) return glm::normalize(a + (b - a) * t);
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    Quaternion q = a * (std::sin((1 - t) * theta) / sinTheta) + b * (std::sin(t * theta) / sinTheta);
    return glm::normalize(q);
}

}  // namespace

// ---- Scalars ----

float Clamp(float v, float min, float max) {
    // NaN fails both comparisons and is returned as it is.
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

int Clamp(int v, int min, int max) {
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float v) {
    // A range without width would divide by zero. The ends may run downwards: InverseLerp(10, 0,
    // 2.5) is -7.5 / -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    // A zero length would divide by zero; there is nothing to wrap into.
    if (!(length > 0)) return 0.0f;
    // floor rounds down, so negative values wrap upwards: Repeat(-30, 360) is -30 + 360 = 330.
    // Rounding can still make the result equal to length.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // Over a period of twice the length the value climbs and falls back: with length 3, t = 4
    // gives 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    // The result is above -180 and at most 180, so it is the shorter turn: 350 to 10 gives 20, and
    // 10 to 350 gives 340 - 360 = -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta never passes this test, so it moves current away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The step starts from current and is not wrapped: 350 towards 10 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

bool Approximately(float a, float b) {
    // The tolerance scales with the larger number. The fixed floor is needed near zero, where the
    // scaled part vanishes and the strict comparison would reject even two zeros.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

float RoundHalfEven(float f) {
    // Beyond 2^23 every float is already whole. Working in double keeps f - floor(f) exact
    // and does not depend on the floating-point rounding mode.
    if (!std::isfinite(f) || std::fabs(f) >= 8388608.0f) return f;
    double v = f;
    double low = std::floor(v);
    double fraction = v - low;
    double rounded = low;
    // Ties go to the even neighbour: 2.5 stays at 2, 3.5 goes up to 4, and -2.5, whose floor is
    // -3, goes up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(low, 2.0) != 0.0)) rounded = low + 1.0;
    // Keeps the sign when a negative number rounds to zero, so -0.3 gives -0.
    return std::copysign(static_cast<float>(rounded), f);
}

int RoundToInt(float f) {
    return SaturatingToInt(RoundHalfEven(f));
}

int FloorToInt(float f) {
    return SaturatingToInt(std::floor(static_cast<double>(f)));
}

int CeilToInt(float f) {
    return SaturatingToInt(std::ceil(static_cast<double>(f)));
}

// ---- Vectors ----

Vector3 Normalize(Vector3 v) {
    float length = Magnitude(v);
    // The zero vector stands for "no direction", and FromToRotation tests for it.
    return length > kNormalizeMin ? v / length : Vector3(0.0f);
}

Vector2 Normalize(Vector2 v) {
    float length = Magnitude(v);
    return length > kNormalizeMin ? v / length : Vector2(0.0f);
}

float Magnitude(Vector3 v) {
    return std::sqrt(SqrMagnitude(v));
}
float Magnitude(Vector2 v) {
    return std::sqrt(SqrMagnitude(v));
}
float SqrMagnitude(Vector3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}
float SqrMagnitude(Vector2 v) {
    return v.x * v.x + v.y * v.y;
}
float Distance(Vector3 a, Vector3 b) {
    return Magnitude(a - b);
}
float Distance(Vector2 a, Vector2 b) {
    return Magnitude(a - b);
}
float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Angle(Vector3 from, Vector3 to) {
    // In double: acos is steep near 0 and 180 degrees, where float noise would show.
    glm::dvec3 a(from), b(to);
    // Dividing by the product of both lengths means neither input has to be normalised.
    double denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos would give NaN.
    double cosine = std::clamp(glm::dot(a, b) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * kRad2DegD);
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The sign is positive when the cross product points along axis: from +X to +Y is 90 about +Z
    // and -90 about -Z.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqrMag = SqrMagnitude(planeNormal);
    // A normal this short defines no plane, so v is kept whole while Project returns zero; the two
    // results still add up to v.
    if (sqrMag < Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrMag = SqrMagnitude(onNormal);
    if (sqrMag < Epsilon) return Vector3(0.0f);
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Reflect(Vector3 direction, Vector3 normal) {
    // This mirrors correctly only for a unit normal, as nothing here divides by its squared
    // length.
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sqrMag = SqrMagnitude(v);
    // Comparing squares saves a root, and a zero vector leaves here before the division.
    if (sqrMag <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrMag));
}

Vector3 Scale(Vector3 a, Vector3 b) {
    return a * b;
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 toTarget = target - current;
    float sqrDistance = SqrMagnitude(toTarget);
    // The zero test also guards the division below, which a negative maxDelta would otherwise
    // reach at the target itself.
    if (sqrDistance == 0.0f || (maxDelta >= 0.0f && sqrDistance <= maxDelta * maxDelta)) return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDelta;
}

// Direction and length are blended separately: halfway from (2, 0, 0) to (0, 4, 0) is a vector of
// length 3 at 45 degrees.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    t = Clamp01(t);
    float lengthA = Magnitude(a);
    float lengthB = Magnitude(b);
    if (lengthA <= kNormalizeMin || lengthB <= kNormalizeMin) return LerpUnclamped(a, b, t);
    Vector3 dirA = a / lengthA;
    Vector3 dirB = b / lengthB;
    float angle = Angle(dirA, dirB);
    Vector3 axis = Cross(dirA, dirB);
    // The cross product vanishes for equal and for opposite directions alike, so the dot product
    // tells them apart.
    if (SqrMagnitude(axis) < 1e-12f) {
        if (Dot(dirA, dirB) > 0) return LerpUnclamped(a, b, t);
        // Opposite directions: any perpendicular axis is a shortest arc; prefer turning
        // about up so level vectors stay level.
        axis = ProjectOnPlane(Vector3(0, 1, 0), dirA);
        // For a vertical dirA the projected up vector vanishes too, so X takes its place.
        if (SqrMagnitude(axis) < 1e-12f) axis = ProjectOnPlane(Vector3(1, 0, 0), dirA);
    }
    Vector3 direction = Rotate(AngleAxis(angle * t, axis), dirA);
    return direction * LerpUnclamped(lengthA, lengthB, t);
}

// ---- Rotations ----

Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}

// The rightmost factor acts first: Z, then X, then Y, about fixed axes. EulerAngles relies on this
// order, so the two must change together.
Quaternion Euler(float x, float y, float z) {
    glm::dquat qx = glm::angleAxis(x * kDeg2RadD, glm::dvec3(1, 0, 0));
    glm::dquat qy = glm::angleAxis(y * kDeg2RadD, glm::dvec3(0, 1, 0));
    glm::dquat qz = glm::angleAxis(z * kDeg2RadD, glm::dvec3(0, 0, 1));
    return Quaternion(glm::normalize(qy * qx * qz));
}

Quaternion Euler(Vector3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vector3 EulerAngles(Quaternion q) {
    glm::dquat d(q);
    double norm = glm::length(d);
    if (norm < 1e-12) return Vector3(0.0f);
    d = d / norm;
    double x = d.x, y = d.y, z = d.z, w = d.w;
    // Elements of the rotation matrix R = Ry * Rx * Rz, named mRowCol.
    double m00 = 1 - 2 * (y * y + z * z);
    double m02 = 2 * (x * z + w * y);
    double m10 = 2 * (x * y + w * z);
    double m11 = 1 - 2 * (x * x + z * z);
    double m12 = 2 * (y * z - w * x);
    double m20 = 2 * (x * z - w * y);
    double m22 = 1 - 2 * (x * x + y * y);
    // m02 and m22 are the sine and cosine of yaw, each times cos(pitch). Their combined length is
    // never negative, which keeps pitch between -90 and 90 before wrapping.
    double cosPitch = std::sqrt(m02 * m02 + m22 * m22);
    double pitch = std::atan2(-m12, cosPitch);
    double yaw, roll;
    if (cosPitch > 1e-6) {
        // The common factor cos(pitch) cancels inside atan2, which works only while it is clearly
        // above zero.
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
        yaw = std::atan2(-m20, m00);
        roll = 0;
    }
    return {WrapDegrees(pitch * kRad2DegD), WrapDegrees(yaw * kRad2DegD), WrapDegrees(roll * kRad2DegD)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    float length = Magnitude(axis);
    // Even a very short axis is accepted, because Slerp can pass a cross product shorter than
    // kNormalizeMin.
    if (length <= 0.0f || !std::isfinite(length)) return Identity();
    return glm::angleAxis(degrees * Deg2Rad, axis / length);
}

float Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as the same rotation.
    float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees report exactly 0, which RotateTowards checks for
    // before it divides by the angle.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return std::acos(dot) * 2.0f * Rad2Deg;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    float length = Magnitude(forward);
    if (length <= kNormalizeMin) return Identity();
    Vector3 z = forward / length;
    // Up only settles the roll: the final Y axis is rebuilt square to forward and leans towards
    // up.
    Vector3 x = Cross(up, z);
    if (SqrMagnitude(x) < 1e-12f) {
        // Forward lies along up (or up is zero): fall back to world up, and when forward is
        // vertical keep right = +X, the orientation pitching straight up or down reaches.
        x = std::fabs(z.y) < 0.9999f ? Cross(Vector3(0, 1, 0), z) : Vector3(1, 0, 0);
    }
    x = glm::normalize(x);
    Vector3 y = Cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = Normalize(from);
    Vector3 b = Normalize(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f)) return Identity();
    float dot = Dot(a, b);
    if (dot > 1.0f - 1e-6f) return Identity();
    // Here both 1 + dot and the cross product approach zero, leaving the general formula below
    // nothing to normalise.
    if (dot < -1.0f + 1e-6f) {
        // Half a turn about any axis across from works; prefer up so level turns stay level.
        Vector3 axis = ProjectOnPlane(Vector3(0, 1, 0), a);
        if (SqrMagnitude(axis) < 1e-12f) axis = ProjectOnPlane(Vector3(1, 0, 0), a);
        return AngleAxis(180.0f, axis);
    }
    // (1 + cos, sin * axis) normalised is the rotation by the angle between a and b.
    Vector3 axis = Cross(a, b);
    // From +X to +Y this is (1, 0, 0, 1) with w first, normalised to about (0.707, 0, 0, 0.707), a
    // quarter turn about Z.
    return glm::normalize(Quaternion(1.0f + dot, axis.x, axis.y, axis.z));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    // Within reach: return to itself, so callers can test for arrival by equality.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    // Same shorter-arc flip as in SlerpUnclamped; the straight blend does not turn at an even
    // rate.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a + (b - a) * t);
}

Quaternion Inverse(Quaternion q) {
    return glm::inverse(q);
}

Vector3 Rotate(Quaternion q, Vector3 v) {
    return q * v;
}

// ---- Smoothing ----

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates e to the power -x: x = 1 gives 1 / 2.715, about 0.368. It stays between 0 and 1
    // for positive x, so long frames still settle.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float clampedTarget = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    // temp must be taken from the old velocity, so this update comes after it.
    velocity = (velocity - omega * temp) * exp;
    float result = clampedTarget + (change + temp) * exp;
    // Never overshoot the real target: land on it and stop.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        // The caller passes velocity back in next time, and a leftover value would carry the
        // motion past target.
        velocity = 0.0f;
    }
    return result;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    Vector3 change = current - target;
    float sqrChange = SqrMagnitude(change);
    // Shortens the gap as a whole, not per component, so the direction of travel is kept.
    if (sqrChange > maxChange * maxChange) change = change / std::sqrt(sqrChange) * maxChange;
    Vector3 clampedTarget = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 result = clampedTarget + (change + temp) * exp;
    // A positive dot product means the result lies beyond target as seen from current.
    if (Dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = Vector3(0.0f);
    }
    return result;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Moves target to the equal angle nearest current, so 350 towards 10 aims at 370 and the
    // result may exceed 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
