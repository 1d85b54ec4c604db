#pragma once

#include <utility>
#include <vector>

#include "city/factions/npc_relations.h"
#include "core/utilities/base_list_scriptable.h"

namespace game::city {

// A list asset of faction pairs (the authored defaults or the live copy).
class NpcRelationsList : public core::BaseListScriptable<NpcRelations> {
public:
    NpcRelationsList() : BaseListScriptable(std::vector<NpcRelations>{}) {}
    explicit NpcRelationsList(std::vector<NpcRelations> pairs) : BaseListScriptable(std::move(pairs)) {}
};

}  // namespace game::city
