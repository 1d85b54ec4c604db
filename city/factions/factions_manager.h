#pragma once

#include "engine/core/behaviour.h"

namespace game::city {

// The scene's owner of the player's standing with every faction (its rules come with the city).
class FactionsManager : public engine::Behaviour {
public:
    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";

    using Behaviour::Behaviour;

    // Deletes both stored standing arrays (the progress reset).
    static void ClearPlayerRelations();
};

}  // namespace game::city
