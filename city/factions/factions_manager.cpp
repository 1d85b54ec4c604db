#include "city/factions/factions_manager.h"

#include "core/persistence/base_profile.h"

namespace game::city {

void FactionsManager::ClearPlayerRelations() {
    core::BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    core::BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace game::city
