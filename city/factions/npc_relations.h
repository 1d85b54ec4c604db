#pragma once

#include "engine/json/json_fwd.h"
#include "vocabulary/city/faction.h"

namespace game::city {

// How two NPC factions regard each other; the pair is unordered: (A, B) also answers (B, A).
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;

    // A row of the authored pairs: "first", "second" and "relation".
    void Visit(engine::Fields& f);
};

}  // namespace game::city
