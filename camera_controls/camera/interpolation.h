#pragma once

#include "engine/math/types.h"

namespace game::camera_controls {

// The soft blends of the camera: e = t + t² - t³ rises from 0 to 1 with slope 1 at the start
// and 0 at the end. LerpS2 goes from a to b, LerpS3 from b to a.
inline float EaseS(float t) {
    return t + t * t - t * t * t;
}
inline float LerpS2(float a, float b, float t) {
    const float e = EaseS(t);
    return (1 - e) * a + e * b;
}
inline float LerpS3(float a, float b, float t) {
    const float e = EaseS(t);
    return e * a + (1 - e) * b;
}
inline engine::Vector3 LerpS2(engine::Vector3 a, engine::Vector3 b, float t) {
    const float e = EaseS(t);
    return (1 - e) * a + e * b;
}

}  // namespace game::camera_controls
