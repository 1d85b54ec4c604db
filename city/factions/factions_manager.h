#pragma once

#include <memory>
#include <vector>

#include "city/factions/faction.h"
#include "city/factions/relation_manager.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {
class GameEvent;
}

namespace game::player {
class HitEntity;
}

namespace game::city {

// The city scene's owner of how factions regard each other and of the player's standings.
class FactionsManager : public engine::Behaviour {
public:
    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20;
    static constexpr float PoliceRelationWarmingValue = 0.5f;

    explicit FactionsManager(engine::GameObject& owner);

    // The scene's manager; throws engine::InstanceMissing when there is none (asked for before
    // the city scene made one).
    static FactionsManager& Instance() {
        return engine::Instance<FactionsManager>::Require("FactionsManager is not initialized");
    }
    // Whether a manager is live.
    static bool InstanceExists() { return engine::Instance<FactionsManager>::Exists(); }

    // How entityFaction regards targetFaction.
    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    // The classification of the player's standing with the faction.
    Relations GetPlayerRelations(Faction faction);
    // The player's standing with the faction.
    float GetPlayerRelationsValue(Faction faction);
    // The pair table's answer for two NPC factions.
    Relations GetNPCRelations(Faction firstFac, Faction secondFac);
    // Adds value to the player's standing (unclamped).
    void ChangePlayerRelations(Faction faction, float value);
    // Sets the standing to 10, 0 or -10.
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    // Applies the change to the standing with every faction friendly with rootFaction.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);
    // A crime: the police and their friends think 0.5 worse of the player (not past Hostile,
    // nothing while the wanted level is switched off); the crime time is always noted.
    void CommitedACrime();
    // The player attacked a victim: a crime once per victim while it lives, when the victim's
    // faction is friendly with the police.
    void PlayerAttackHuman(player::HitEntity* victim);
    // Raises the relation-changed event when one is set.
    void RelationChanged();
    // Deletes both stored standing arrays (the progress reset).
    static void ClearPlayerRelations();

    std::shared_ptr<RelationManager> m_RelationManager = std::make_shared<RelationManager>();
    std::shared_ptr<core::GameEvent> m_RelationChangeEvent;
    std::vector<engine::Ref<player::HitEntity>> victimsList;
    // Game time of the last crime.
    float lastCrimeTime = 0;

protected:
    void Awake() override;

private:
    template <class F>
    void ForEachFriendOf(Faction rootFaction, F&& apply);
};

}  // namespace game::city
