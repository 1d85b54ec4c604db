/*
 * The four member functions here have empty bodies, so calling them changes no state.
 */
#include "city/traffic/street_intersection.h"

#include "city/traffic/street_signal_line.h"

namespace game::city {

void StreetIntersection::ChangeTrafficLightPdoState() {}

void StreetIntersection::ChangeLine() {}

void StreetIntersection::UpdateStateLines() {}

void StreetIntersection::SetBroken(bool) {}

}  // namespace game::city
