/*
 * Holds authored standings and faction pairs as defaults and keeps separate live copies, which
 * lookups, saving and loading work on. Construction fills the live lists from the defaults.
 * Lookups scan from the front, so the first of several duplicate rows answers, and a miss adds a
 * neutral row, which means that merely asking can lengthen a live list. Saving flattens the
 * standings into two parallel arrays; loading starts over from the defaults and lays the stored
 * values on top.
 */
#include "city/factions/relation_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace game::city {
namespace {

// A stored number that names a faction of this game.
bool IsKnownFaction(int32_t number) {
    // A plain range test: it holds only while NoneFaction is the lowest enumerator and Toilet the
    // highest, so a faction added outside that span would be refused on loading.
    return number >= static_cast<int32_t>(Faction::NoneFaction) && number <= static_cast<int32_t>(Faction::Toilet);
}

}  // namespace

void PlayerRelations::Visit(engine::Fields& f) {
    f.Required("faction", NpcFaction);
    f.Required("value", RelationValue);
}

void NpcRelations::Visit(engine::Fields& f) {
    f.Required("first", FirstFaction);
    f.Required("second", SecondFaction);
    f.Required("relation", TheirRelations);
}

namespace {

struct RelationTables {
    std::vector<PlayerRelations> player;
    std::vector<NpcRelations> pairs;

    void Visit(engine::Fields& f) {
        f.Rows("player", player);
        f.Rows("pairs", pairs);
    }
};

}  // namespace

std::shared_ptr<RelationManager> RelationManager::FromTable(const engine::Json& table, std::string_view place) {
    RelationTables tables;
    // A failed read may leave rows behind, so both lists are emptied and the manager starts
    // without defaults instead of with half a table.
    if (!engine::ReadRow(table, tables, place)) tables = {};
    return std::make_shared<RelationManager>(std::move(tables.player), std::move(tables.pairs));
}

RelationManager::RelationManager() : RelationManager({}, {}) {}

RelationManager::RelationManager(std::vector<PlayerRelations> defaultPlayer, std::vector<NpcRelations> defaultNpc)
    : m_DefaultPlayerRaltions(std::move(defaultPlayer)), m_DefaultNPCRelations(std::move(defaultNpc)) {
    // The live lists are copied from the default lists, so this can run only after the
    // initializers have filled those.
    LoadDefaultPlayerRelationValues();
    LoadDefaultNPCRelationValues();
}

PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    for (int i = 0; i < m_PlayerRelationsListVariable.Count(); ++i) {
        PlayerRelations& entry = m_PlayerRelationsListVariable.Item(i);
        if (entry.NpcFaction == faction) return entry;
    }
    m_PlayerRelationsListVariable.Add(PlayerRelations{faction, 0});
    // Returns the element inside the list, not the temporary just added, so a caller's write
    // through the reference changes the live standing.
    return m_PlayerRelationsListVariable.Item(m_PlayerRelationsListVariable.Count() - 1);
}

Relations RelationManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (int i = 0; i < m_NPCRelationsListVariable.Count(); ++i) {
        const NpcRelations& pair = m_NPCRelationsListVariable.Item(i);
        if ((pair.FirstFaction == firstFac && pair.SecondFaction == secondFac) ||
            (pair.FirstFaction == secondFac && pair.SecondFaction == firstFac)) {
            return pair.TheirRelations;
        }
    }
    // Storing the miss makes the pair visible to CountNPCRelations and GetNPCRelation, and a later
    // query in either order finds this row.
    m_NPCRelationsListVariable.Add(NpcRelations{firstFac, secondFac, Relations::Neutral});
    return Relations::Neutral;
}

void RelationManager::SavePlayerRelations(std::vector<int32_t>& factions, std::vector<float>& values) const {
    for (int i = 0; i < m_PlayerRelationsListVariable.Count(); ++i) {
        const PlayerRelations& entry = m_PlayerRelationsListVariable.Item(i);
        if (IsIgnoredToSave(entry.NpcFaction)) continue;
        // Both arrays grow in the same step, so index i names one faction and its value; neither
        // is cleared first, so callers pass empty vectors for a clean save.
        factions.push_back(static_cast<int32_t>(entry.NpcFaction));
        values.push_back(entry.RelationValue);
    }
}

void RelationManager::LoadPlayerRalationVariables(const std::vector<int32_t>& factions,
                                                  const std::vector<float>& values) {
    LoadDefaultPlayerRelationValues();
    // Both arrays are written together; a shorter value array is a damaged store, so only the
    // pairs it completes are taken.
    if (values.size() < factions.size()) {
        engine::Log::Warningf("RelationManager: {} stored standings but {} values; loading the first {}",
                              factions.size(), values.size(), values.size());
    }
    // With 3 factions and 2 values, count is 2 and the third faction keeps its default.
    const size_t count = std::min(factions.size(), values.size());
    for (size_t i = 0; i < count; ++i) {
        // Checked on the raw number, before the cast turns it into a Faction.
        if (!IsKnownFaction(factions[i])) {
            engine::Log::Warningf("RelationManager: skipped a stored standing of unknown faction {}", factions[i]);
            continue;
        }
        const auto faction = static_cast<Faction>(factions[i]);
        if (IsIgnoredToSave(faction)) continue;
        // A faction stored twice ends with its last value, since both writes reach the same live
        // row.
        GetPlayerRelations(faction).RelationValue = values[i];
    }
}

void RelationManager::LoadDefaultPlayerRelationValues() {
    m_PlayerRelationsListVariable.Clear();
    for (int i = 0; i < m_DefaultPlayerRaltions.Count(); ++i) {
        const PlayerRelations& entry = m_DefaultPlayerRaltions.Item(i);
        m_PlayerRelationsListVariable.Add(PlayerRelations{entry.NpcFaction, entry.RelationValue});
    }
}

void RelationManager::LoadDefaultNPCRelationValues() {
    m_NPCRelationsListVariable.Clear();
    for (int i = 0; i < m_DefaultNPCRelations.Count(); ++i) {
        const NpcRelations& pair = m_DefaultNPCRelations.Item(i);
        m_NPCRelationsListVariable.Add(NpcRelations{pair.FirstFaction, pair.SecondFaction, pair.TheirRelations});
    }
}

bool RelationManager::IsIgnoredToSave(Faction faction) const {
    return std::find(ignoredFactionsToSave.begin(), ignoredFactionsToSave.end(), faction) !=
           ignoredFactionsToSave.end();
}

}  // namespace game::city
