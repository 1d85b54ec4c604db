/*
 * Winds a spiral as cylindrical points and keeps it in list, so straighteningPoints can flatten
 * the same curve for any progress; CreateCurve has to run first, or that result is empty.
 */
#include "player/movement/rope_points_maker.h"

#include <cmath>

namespace game::player {

const std::vector<engine::Vector3>& RopePointsMaker::CreateCurve(float length) {
    float L = maxL;
    const float k = std::tan(maxR / L);
    list.clear();
    curR = 0;
    curPhi = 0;
    curZ = 0;
    L = std::min(L, length);
    // In single precision, as the steps count: 20 / 0.1 gives exactly 200.
    const float quotient = L / dz;
    // A zero dz gives infinity or NaN, which must not be cast to int; the curve is then just its
    // two ends.
    const int n = std::isfinite(quotient) ? static_cast<int>(quotient) : 0;
    list.emplace_back(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < n; ++i) {
        curPhi += phiSpeed;
        curZ += dz;
        // The slope k comes from maxL, so a shorter rope starts with a smaller radius.
        curR = curR >= 0 ? k * (L - curZ) : 0.0f;
        list.emplace_back(curR, curPhi, curZ);
    }
    list.emplace_back(0.0f, 0.0f, length);
    points.clear();
    for (const CPoint& p : list) points.push_back(p.ToVector3());
    return points;
}

const std::vector<engine::Vector3>& RopePointsMaker::straighteningPoints(float progress) {
    straightened.clear();
    for (const CPoint& p : list) straightened.push_back(p.decreaseR(progress).ToVector3());
    return straightened;
}

}  // namespace game::player
