#pragma once

#include <array>

#include "engine/core/behaviour.h"
#include "engine/math/types.h"

namespace game::city {
class BaseNPC;
class TrafficManager;
}  // namespace game::city

namespace content {

// Where the pedestrians of the hero's street are put out, each on the sidewalk point nearest its
// spot: the west pavement of the x = 0 street south of the practice dummies and its corner by
// them, the south pavement of the parked car's street east of the crossing (where its drive
// passes) and the west pavement up the street beyond.
inline constexpr std::array<engine::Vector3, 5> kStreetPedestrianSpots{
    {{-5, 0, 76}, {-5, 0, 148}, {20, 0, 107}, {51, 0, 107}, {-5, 0, 107}}};

// Takes a "PedestrianNPC" from the pools onto the sidewalk point nearest `spot` and starts it
// walking toward a point that point links to, as the traffic does for a walker it sends out
// (counted in the traffic's pedestrian slots). Null without pools, sidewalks or a linked point.
game::city::BaseNPC* PlacePedestrian(game::city::TrafficManager& traffic, engine::Vector3 spot);

// Puts the street's pedestrians out once the scene is awake, when the traffic director has
// bucketed its sidewalks.
class StreetPeople : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

protected:
    void Start() override;
};

}  // namespace content
