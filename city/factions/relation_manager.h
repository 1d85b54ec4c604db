#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "city/factions/npc_relations_list.h"
#include "city/factions/player_relations_list.h"
#include "engine/json/json_fwd.h"

namespace game::city {

// The relation tables: the authored defaults and the live copies every reader shares (the
// factions manager, the HUD's relation view, the police turret). Loading the asset starts the
// live copies from the defaults.
class RelationManager {
public:
    RelationManager();
    RelationManager(std::vector<PlayerRelations> defaultPlayer, std::vector<NpcRelations> defaultNpc);
    // The manager of an authored table, {"player": [standings], "pairs": [faction pairs]}: bad rows
    // are logged under the place given and left out; a table whose lists are not lists gives
    // none.
    static std::shared_ptr<RelationManager> FromTable(const engine::Json& table, std::string_view place);

    // The first live standing with the faction; appended at 0 when there is none.
    PlayerRelations& GetPlayerRelations(Faction faction);
    // The first live pair of the two factions in either order; appended as Neutral when missing.
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    // The live pair at index (throws for a bad index).
    const NpcRelations& GetNPCRelation(int index) const { return m_NPCRelationsListVariable.Item(index); }
    int CountNPCRelations() const { return m_NPCRelationsListVariable.Count(); }
    int CountPlayerRelations() const { return m_PlayerRelationsListVariable.Count(); }
    // Factions whose standings are never stored or loaded.
    const std::vector<Faction>& IgnoredFactionToSave() const { return ignoredFactionsToSave; }

    // Appends the live standings worth storing, in order: faction numbers and values.
    void SavePlayerRelations(std::vector<int32_t>& factions, std::vector<float>& values) const;
    // Resets the live standings to the defaults, then sets each stored, not ignored faction's
    // value. Pairs past the end of a shorter value array are left at their defaults.
    void LoadPlayerRalationVariables(const std::vector<int32_t>& factions, const std::vector<float>& values);
    // Empties a live list and copies the defaults into it, in order.
    void LoadDefaultPlayerRelationValues();
    void LoadDefaultNPCRelationValues();

    PlayerRelationsList m_DefaultPlayerRaltions;
    PlayerRelationsList m_PlayerRelationsListVariable;
    NpcRelationsList m_DefaultNPCRelations;
    NpcRelationsList m_NPCRelationsListVariable;
    std::vector<Faction> ignoredFactionsToSave{Faction::Police, Faction::Civilian};

private:
    bool IsIgnoredToSave(Faction faction) const;
};

}  // namespace game::city
