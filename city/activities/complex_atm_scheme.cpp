/*
 * Returns an empty layout for any size, without reading probableSchemes.
 */
#include "city/activities/complex_atm_scheme.h"

namespace game::city {

std::vector<engine::Vector2> ComplexAtmScheme::CalculateScheme(float, float) const {
    return {};
}

}  // namespace game::city
