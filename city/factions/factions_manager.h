#pragma once

#include <memory>
#include <vector>

#include "city/factions/relation_manager.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "vocabulary/city/faction.h"

namespace game::core {
class GameEvent;
}

namespace game::player {
class HitEntity;
}

namespace game::city {

// The city scene's owner of how factions regard each other and of the player's standings: crimes
// against people the police protect lower the police value (the wanted level) and that of the
// police's friends; it recovers once the player has kept quiet for a while.
class FactionsManager : public engine::Behaviour {
public:
    static constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
    static constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";
    static constexpr float PolliceAttentionTime = 20;
    static constexpr float PoliceRelationWarmingValue = 0.5f;
    // Period of the police cool-down, in game seconds.
    static constexpr float SlowUpdateTime = 1;

    explicit FactionsManager(engine::GameObject& owner);

    // The scene's manager; throws engine::InstanceMissing when there is none (asked for before
    // the city scene made one).
    static FactionsManager& Instance() {
        return engine::Instance<FactionsManager>::Require("FactionsManager is not initialized");
    }
    // Whether a manager is live.
    static bool InstanceExists() { return engine::Instance<FactionsManager>::Exists(); }
    static FactionsManager* InstanceOrNull() { return engine::Instance<FactionsManager>::Get(); }

    // How entityFaction regards targetFaction.
    Relations GetRelations(Faction entityFaction, Faction targetFaction);
    // The classification of the player's standing with the faction.
    Relations GetPlayerRelations(Faction faction);
    // The player's standing with the faction.
    float GetPlayerRelationsValue(Faction faction);
    // The standing divided by 10 (1 at the friendly threshold).
    float GetPlayerRelationNormalized(Faction faction);
    // The pair table's answer for two NPC factions.
    Relations GetNPCRelations(Faction firstFac, Faction secondFac);
    // Adds value to the player's standing (unclamped).
    void ChangePlayerRelations(Faction faction, float value);
    // Sets the standing to 10, 0 or -10.
    void ChangePlayerRelations(Faction faction, Relations newRelations);
    // Applies the change to the standing with every faction friendly with rootFaction (once per
    // friendly pair that names it).
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float amount);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations);
    // A crime: the police and their friends think 0.5 worse of the player (not past Hostile,
    // nothing while the wanted level is switched off); the crime time is always noted.
    void CommitedACrime();
    // The player attacked a victim: a crime once per victim while it lives, when the victim's
    // faction is friendly with the police. A pooled victim counts again once it went back.
    void PlayerAttackHuman(player::HitEntity* victim);
    // The police and every police friend back to Neutral (the wanted level cleared).
    void ResetPoliceRelations();
    // Stores the standings, without the ignored factions.
    void SavePlayerRelations();
    // Loads the stored standings over the defaults; nothing stored keeps the live standings.
    void LoadPlayerRelations();
    // Deletes both stored standing arrays (the progress reset).
    static void ClearPlayerRelations();
    // Raises the relation-changed event when one is set.
    void RelationChanged();

    std::shared_ptr<RelationManager> m_RelationManager = std::make_shared<RelationManager>();
    std::shared_ptr<core::GameEvent> m_RelationChangeEvent;
    // Victims already counted; handles, so a victim destroyed outside the pool reads null.
    std::vector<engine::Ref<player::HitEntity>> victimsList;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
    // Game time of the last crime.
    float lastCrimeTime = 0;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    template <class F>
    void ForEachFriendOf(Faction rootFaction, F&& apply);
    // The police cool-down.
    void SlowUpdate();
    // Forgets the victim (its pooled object went back).
    void RemoveVictim(const player::HitEntity* victim);
};

}  // namespace game::city
