#pragma once

#include <cstddef>
#include <vector>

#include "city/factions/player_relations.h"

namespace game::city {

// The relation tables: the authored defaults and the live copies every reader shares.
class RelationManager {
public:
    RelationManager() = default;
    RelationManager(std::vector<PlayerRelations> defaultPlayer, std::vector<NpcRelations> defaultNpc);

    // The live standing with the faction, appended at 0 when missing.
    PlayerRelations& GetPlayerRelations(Faction faction);
    // The live pair relation, appended as Neutral when missing.
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    const NpcRelations& GetNPCRelation(int index) const {
        return m_NPCRelationsListVariable.at(static_cast<size_t>(index));
    }
    int CountNPCRelations() const { return static_cast<int>(m_NPCRelationsListVariable.size()); }
    int CountPlayerRelations() const { return static_cast<int>(m_PlayerRelationsListVariable.size()); }
    // Resets the live lists to the defaults.
    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();

    std::vector<PlayerRelations> m_DefaultPlayerRaltions;
    std::vector<PlayerRelations> m_PlayerRelationsListVariable;
    std::vector<NpcRelations> m_DefaultNPCRelations;
    std::vector<NpcRelations> m_NPCRelationsListVariable;
    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};
};

}  // namespace game::city
