/*
 * Gives a recorder's optional hooks empty bodies and holds the roundings the summary shares.
 */
#include "app/recorders/recorder.h"

#include <cmath>

#include "engine/json/fields.h"

namespace app {

void Recorder::AfterFrame(RecorderContext&) {}

void Recorder::OnApplicationPaused(const RecorderContext&) {}

void Recorder::Lines(const engine::Json&, std::ostream&) const {}

double Tenths(float value) {
    // Widened to double first, so 2.3f comes out as 2.3 and not as 2.299999952.
    return std::round(static_cast<double>(value) * 10) / 10;
}

double Hundredths(float value) {
    return std::round(static_cast<double>(value) * 100) / 100;
}

engine::Json TenthsOf(engine::Vector3 position) {
    return engine::Json{Tenths(position.x), Tenths(position.y), Tenths(position.z)};
}

double Seconds(int64_t frames, double frameStep) {
    // 90 frames of 1/60 s give 1.5.
    return std::round(static_cast<double>(frames) * frameStep * 100) / 100;
}

}  // namespace app
