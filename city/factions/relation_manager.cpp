#include "city/factions/relation_manager.h"

namespace game::city {

RelationManager::RelationManager(std::vector<PlayerRelations> defaultPlayer, std::vector<NpcRelations> defaultNpc)
    : m_DefaultPlayerRaltions(std::move(defaultPlayer)), m_DefaultNPCRelations(std::move(defaultNpc)) {
    LoadDefaultPlayerRelationValues();
    LoadDefaultNPCRelationValues();
}

PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    for (auto& entry : m_PlayerRelationsListVariable) {
        if (entry.NpcFaction == faction) return entry;
    }
    m_PlayerRelationsListVariable.push_back(PlayerRelations{faction, 0});
    return m_PlayerRelationsListVariable.back();
}

Relations RelationManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const auto& pair : m_NPCRelationsListVariable) {
        if ((pair.FirstFaction == firstFac && pair.SecondFaction == secondFac) ||
            (pair.FirstFaction == secondFac && pair.SecondFaction == firstFac)) {
            return pair.TheirRelations;
        }
    }
    m_NPCRelationsListVariable.push_back(NpcRelations{firstFac, secondFac, Relations::Neutral});
    return Relations::Neutral;
}

void RelationManager::LoadDefaultPlayerRelationValues() {
    m_PlayerRelationsListVariable.clear();
    for (const auto& entry : m_DefaultPlayerRaltions) m_PlayerRelationsListVariable.push_back(entry);
}

void RelationManager::LoadDefaultNPCRelationValues() {
    m_NPCRelationsListVariable.clear();
    for (const auto& pair : m_DefaultNPCRelations) m_NPCRelationsListVariable.push_back(pair);
}

}  // namespace game::city
