#pragma once

#include "engine/json/json_fwd.h"
#include "vocabulary/city/faction.h"

namespace game::city {

// The player's standing with one faction: an unbounded number classified by two thresholds.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10.0f;
    static constexpr float FriendlyRelationsTreshold = 10.0f;

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;

    // Hostile at or below -10, Friendly at or above 10, else (also for NaN) Neutral.
    Relations CurrentRelations() const {
        if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
        if (RelationValue >= FriendlyRelationsTreshold) return Relations::Friendly;
        return Relations::Neutral;
    }
    // Sets 10, 0 or -10 for Friendly, Neutral, Hostile; ignores anything else.
    void SetCurrentRelations(Relations relations) {
        switch (relations) {
            case Relations::Friendly:
                RelationValue = FriendlyRelationsTreshold;
                break;
            case Relations::Neutral:
                RelationValue = 0;
                break;
            case Relations::Hostile:
                RelationValue = HostileRelationsTreshold;
                break;
        }
    }
    void ChangeRelationValue(float value) { RelationValue += value; }

    // A row of the authored standings: "faction" and "value".
    void Visit(engine::Fields& f);
};

}  // namespace game::city
