/*
 * Gives fixed answers, a score of 0 and a null scheme, whatever the authored fields hold.
 */
#include "city/activities/atm_parameters.h"

namespace game::city {

float AtmParameters::CalculateScore(float) const {
    return 0;
}

const AtmScheme* AtmParameters::GetScheme(float, float) const {
    return nullptr;
}

}  // namespace game::city
