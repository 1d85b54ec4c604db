/*
 * Returns an empty layout whatever the size, leaving the elements unread.
 */
#include "city/activities/simple_atm_scheme.h"

namespace game::city {

std::vector<engine::Vector2> SimpleAtmScheme::CalculateScheme(float, float) const {
    return {};
}

}  // namespace game::city
