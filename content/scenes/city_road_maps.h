#pragma once

#include <memory>

#include "city/traffic/road_map.h"
#include "engine/core/world.h"

namespace content {

// The lane and sidewalk maps of the generated street grid (content/scenes/city_layout.h), made
// once per World and shared by every visit to the city.
//
// Lanes: a point on every crossing of street centre lines and one halfway along every street
// between two crossings, each linked both ways to its neighbours along the street.
// Sidewalks: a ring around every block, kCitySidewalkInset inside the street from the block's
// edge, with a point on each corner and two along each side; each corner is also linked both
// ways across the street to the facing corners of the neighbouring blocks.
std::shared_ptr<const game::city::RoadMap> CityLaneMap(engine::World& world);
std::shared_ptr<const game::city::RoadMap> CitySidewalkMap(engine::World& world);

// How far the sidewalk's middle lies from the block's edge, metres: clear of the walls by more
// than the 2 m a spawn needs free, and of the lamp posts and benches 2 m from the walls.
inline constexpr float kCitySidewalkInset = 3.0f;
// The traffic director's crossing set-back beyond a lane width: lanes then stop where the
// crossing street's kerb would be.
inline constexpr float kCityOffsetFromCrossRoadPoint = 5.0f;
// Speed limits, km/h, of traffic approaching a crossing and a point inside a street.
inline constexpr float kCityCrossingSpeedLimit = 30.0f;
inline constexpr float kCityStreetSpeedLimit = 50.0f;

}  // namespace content
