#include "city/factions/factions_manager.h"

#include "core/persistence/base_profile.h"
#include "core/utilities/game_event.h"

namespace game::city {

FactionsManager::FactionsManager(engine::GameObject& owner) : Behaviour(owner) {}

void FactionsManager::Awake() {
    engine::Instance<FactionsManager>::Claim(*this);
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNPCRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) {
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

Relations FactionsManager::GetNPCRelations(Faction firstFac, Faction secondFac) {
    return m_RelationManager->GetNpcRelations(firstFac, secondFac);
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(value);
    RelationChanged();
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations newRelations) {
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(newRelations);
    RelationChanged();
}

template <class F>
void FactionsManager::ForEachFriendOf(Faction rootFaction, F&& apply) {
    // By index: a change may append a standing, never a pair.
    for (int i = 0; i < m_RelationManager->CountNPCRelations(); ++i) {
        const NpcRelations pair = m_RelationManager->GetNPCRelation(i);
        if (pair.TheirRelations != Relations::Friendly || pair.FirstFaction == pair.SecondFaction) continue;
        Faction other;
        if (pair.FirstFaction == rootFaction)
            other = pair.SecondFaction;
        else if (pair.SecondFaction == rootFaction)
            other = pair.FirstFaction;
        else
            continue;
        if (other != Faction::NoneFaction) apply(other);
    }
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float amount) {
    ForEachFriendOf(rootFaction, [&](Faction other) { ChangePlayerRelations(other, amount); });
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations newRelations) {
    ForEachFriendOf(rootFaction, [&](Faction other) { ChangePlayerRelations(other, newRelations); });
}

void FactionsManager::RelationChanged() {
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

void FactionsManager::ClearPlayerRelations() {
    core::BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    core::BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace game::city
