/*
 * Answers the three queries with fixed neutral values, reading neither the arguments nor the
 * authored thresholds.
 */
#include "city/activities/treadmill_parameters.h"

namespace game::city {

bool TreadmillParameters::IsRun(float) const {
    return false;
}

int TreadmillParameters::GetMultiply(float) const {
    return 0;
}

int TreadmillParameters::GetCeilIndexMultiplay(int) const {
    return 0;
}

}  // namespace game::city
