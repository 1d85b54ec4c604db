#pragma once

#include <limits>

#include "engine/math/types.h"

// The game's maths conventions: Y up, Z forward, X right, left-handed; yaw = atan2(x, z).
// Angles are in degrees unless a name says otherwise.
namespace engine {

// The smallest positive float (a subnormal), so Approximately can tell 0 from anything else.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

// ---- Scalars ----

// Limits v to [min, max].
float Clamp(float v, float min, float max);
int Clamp(int v, int min, int max);
// Limits v to [0, 1].
float Clamp01(float v);
// Blends a to b; t is clamped to [0, 1].
float Lerp(float a, float b, float t);
// Blends a to b; t may leave [0, 1] to extrapolate.
float LerpUnclamped(float a, float b, float t);
// Where v lies between a and b as a fraction in [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);
// Wraps t into [0, length]; 0 when length is not positive.
float Repeat(float t, float length);
// Bounces t back and forth between 0 and length.
float PingPong(float t, float length);
// The shortest turn from current to target, in [-180, 180].
float DeltaAngle(float current, float target);
// Steps current towards target by at most maxDelta, landing exactly on it.
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards for angles: takes the short way round.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Lerp for angles: takes the short way round; t is clamped to [0, 1].
float LerpAngle(float a, float b, float t);
// Whether two floats are equal up to their rounding noise.
bool Approximately(float a, float b);
// 1 for f >= 0 (zero included), else -1.
float Sign(float f);
// Rounds to the nearest integer, ties to even (0.5 -> 0, 1.5 -> 2, -0.5 -> -0).
float RoundHalfEven(float f);
// RoundHalfEven as an int; values beyond int saturate and NaN gives 0.
int RoundToInt(float f);
// Floor / ceiling as an int; values beyond int saturate and NaN gives 0.
int FloorToInt(float f);
int CeilToInt(float f);

// ---- Vectors ----

// The unit vector along v, or zero when |v| <= 1e-5.
Vector3 Normalize(Vector3 v);
Vector2 Normalize(Vector2 v);
float Magnitude(Vector3 v);
float Magnitude(Vector2 v);
float SqrMagnitude(Vector3 v);
float SqrMagnitude(Vector2 v);
float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
float Dot(Vector2 a, Vector2 b);
// The standard cross product; Cross(right, up) == forward.
Vector3 Cross(Vector3 a, Vector3 b);
// The unsigned angle between two directions, in [0, 180]; 0 when either is near zero.
float Angle(Vector3 from, Vector3 to);
// Angle(from, to), signed by which way the turn goes about axis: from forward to right
// about up is +90, about down -90.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
// v without its component along normal.
Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
// The component of v along onNormal; zero when onNormal is zero.
Vector3 Project(Vector3 v, Vector3 onNormal);
// Mirrors direction off the plane with the given unit normal.
Vector3 Reflect(Vector3 direction, Vector3 normal);
// v shortened to at most maxLength.
Vector3 ClampMagnitude(Vector3 v, float maxLength);
// Component-wise product.
Vector3 Scale(Vector3 a, Vector3 b);
// Blends two vectors; t is clamped to [0, 1].
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector2 Lerp(Vector2 a, Vector2 b, float t);
Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
// Steps current towards target by at most maxDelta, landing exactly on it.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
// Turns a towards b along the arc, blending their lengths; t is clamped to [0, 1].
Vector3 Slerp(Vector3 a, Vector3 b, float t);

// ---- Rotations ----

// The identity rotation.
Quaternion Identity();
// The rotation of Euler angles: about Z first, then X, then Y (q = qy * qx * qz).
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 angles);
// The Euler angles of a rotation, each in [0, 360); at pitch +-90 the roll is 0.
Vector3 EulerAngles(Quaternion q);
// A rotation of degrees about axis; identity when axis is zero.
Quaternion AngleAxis(float degrees, Vector3 axis);
// The angle between two rotations, in [0, 180].
float Angle(Quaternion a, Quaternion b);
// The rotation whose forward is forward and whose up is as close to up as it can be;
// identity when forward is zero. Looking along up itself keeps right = +X.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));
// The shortest rotation taking direction from onto direction to.
Quaternion FromToRotation(Vector3 from, Vector3 to);
// Turns from towards to by at most maxDegreesDelta, landing exactly on it.
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
// Spherical blend along the short arc; t is clamped to [0, 1].
Quaternion Slerp(Quaternion a, Quaternion b, float t);
// Normalised linear blend along the short arc; t is clamped to [0, 1].
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion Inverse(Quaternion q);
// v rotated by q.
Vector3 Rotate(Quaternion q, Vector3 v);

// ---- Smoothing ----

// Critically damped approach of current to target over about smoothTime seconds, at most
// maxSpeed units a second (pass Infinity for no limit). velocity is the caller's state.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
// The same on a vector: the speed limit and the overshoot test apply to the whole vector.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
// SmoothDamp for angles in degrees: takes the short way round.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace engine
