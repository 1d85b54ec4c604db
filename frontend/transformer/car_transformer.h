#pragma once

#include "engine/core/behaviour.h"
#include "engine/scenes/prefabs.h"

namespace game::frontend {

// Marks a vehicle as a transformer car: a car that turns into a robot. City drivers never let
// the player into one.
class CarTransformer : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The robot this car becomes; its humanoid status gives the car's health.
    engine::Prefab NPCRobotPrefab;
};

}  // namespace game::frontend
