/*
 * Gives the signal line's operations empty bodies, so calling them has no effect.
 */
#include "city/traffic/street_signal_line.h"

#include "city/traffic/traffic_light.h"

namespace game::city {

void StreetSignalLine::DrawColliders(bool) {}

void StreetSignalLine::SetBroken() {}

void StreetSignalLine::SetState(bool) {}

}  // namespace game::city
