#pragma once

#include <utility>
#include <vector>

#include "city/factions/player_relations.h"
#include "core/utilities/base_list_scriptable.h"

namespace game::city {

// A list asset of player standings (the authored defaults or the live copy).
class PlayerRelationsList : public core::BaseListScriptable<PlayerRelations> {
public:
    PlayerRelationsList() : BaseListScriptable(std::vector<PlayerRelations>{}) {}
    explicit PlayerRelationsList(std::vector<PlayerRelations> entries) : BaseListScriptable(std::move(entries)) {}
};

}  // namespace game::city
