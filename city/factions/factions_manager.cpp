#include "city/factions/factions_manager.h"

#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "core/utilities/game_event.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "player/body/hit_entity.h"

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

void FactionsManager::CommitedACrime() {
    lastCrimeTime = engine::Time::ScaledTime();
    if (items_shop::ABTestConfigure::DisableWanted()) return;
    if (GetPlayerRelations(Faction::Police) == Relations::Hostile) return;
    ChangePlayerRelations(Faction::Police, -PoliceRelationWarmingValue);
    ChangeFriendlyFactionsRelation(Faction::Police, -PoliceRelationWarmingValue);
}

void FactionsManager::PlayerAttackHuman(player::HitEntity* victim) {
    if (victim == nullptr) return;
    for (const auto& listed : victimsList) {
        if (listed.Get() == victim) return;
    }
    if (GetNPCRelations(victim->Faction, Faction::Police) != Relations::Friendly) return;
    victimsList.emplace_back(victim);
    CommitedACrime();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::Ref<FactionsManager> self(this);
    engine::Ref<player::HitEntity> kept(victim);
    pools->AddBeforeReturnEvent(victim, core::PoolEvent([self, kept](engine::GameObject&) {
                                    FactionsManager* manager = self.Get();
                                    if (manager == nullptr) return;
                                    std::erase_if(manager->victimsList,
                                                  [&](const auto& listed) { return listed.Get() == kept.Get(); });
                                }));
}

void FactionsManager::RelationChanged() {
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

void FactionsManager::ClearPlayerRelations() {
    core::BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    core::BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace game::city
