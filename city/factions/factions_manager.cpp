/*
 * Answers how two factions stand to each other and moves the player's standing with them. Pairs
 * that include the player are read from the player's relations, other pairs from the NPC table,
 * both held by m_RelationManager. Changes to the player's standing pass through
 * ChangePlayerRelations, which raises the change event, and ForEachFriendOf spreads them to
 * friendly factions. Attacks on friends of the police lower the police standing, and SlowUpdate
 * raises it again after a quiet time. Awake has to run before FixedUpdate, because it creates the
 * slow update.
 */
#include "city/factions/factions_manager.h"

#include <cstdint>
#include <optional>

#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "core/utilities/game_event.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "player/body/hit_entity.h"

namespace game::city {
namespace {

// The object the pool took that the victim belongs to: the victim's own, or the nearest parent
// taken from a pool (a status may sit on a child of the pooled body). Null when none is.
engine::GameObject* PooledObjectOf(core::PoolManager& pools, player::HitEntity& victim) {
    for (engine::Transform* t = &victim.GetGameObject().GetTransform(); t != nullptr; t = t->Parent()) {
        if (pools.IsTaken(&t->GetGameObject())) return &t->GetGameObject();
    }
    return nullptr;
}

}  // namespace

FactionsManager::FactionsManager(engine::GameObject& owner) : Behaviour(owner) {}

void FactionsManager::Awake() {
    engine::Instance<FactionsManager>::Claim(*this);
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, SlowUpdateTime);
    // Loading comes before the reset, so that the neutral police standing has the last word.
    LoadPlayerRelations();
    // The stored standing of a police friend gives way here at every start.
    ResetPoliceRelations();
}

void FactionsManager::FixedUpdate() {
    slowUpdateProc->ProceedOnFixedUpdate();
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    // The order of the tests matters: two NoneFaction entities are Neutral although they are
    // equal, and Player against Player is Friendly without a lookup.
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

float FactionsManager::GetPlayerRelationNormalized(Faction faction) {
    // Measured in units of the friendly threshold and not clamped: half the threshold gives 0.5,
    // twice the threshold gives 2.
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

Relations FactionsManager::GetNPCRelations(Faction firstFac, Faction secondFac) {
    return m_RelationManager->GetNpcRelations(firstFac, secondFac);
}

void FactionsManager::ChangePlayerRelations(Faction faction, float value) {
    // The value is added as a step, while the other overload sets a standing outright. Both raise
    // the event on every call, so a change spread to three friends raises it three times more.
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
        // A copy, so the pair stays valid while apply changes the manager's data.
        const NpcRelations pair = m_RelationManager->GetNPCRelation(i);
        // A faction paired with itself is skipped, or the root would be changed as its own friend.
        // Only direct friends are reached, not friends of friends.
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
    // Noted even when nothing changes, so the cool-down always waits from the latest crime.
    lastCrimeTime = engine::Time::ScaledTime();
    if (items_shop::ABTestConfigure::DisableWanted()) return;
    // Once the police are hostile, further crimes lower neither them nor their friends, whatever
    // the friends' own values are; only the crime time moves on.
    if (GetPlayerRelations(Faction::Police) == Relations::Hostile) return;
    ChangePlayerRelations(Faction::Police, -PoliceRelationWarmingValue);
    ChangeFriendlyFactionsRelation(Faction::Police, -PoliceRelationWarmingValue);
}

void FactionsManager::PlayerAttackHuman(player::HitEntity* victim) {
    if (victim == nullptr) return;
    // Victims destroyed without going back to a pool leave the list here.
    std::erase_if(victimsList, [](const engine::Ref<player::HitEntity>& listed) { return listed.Get() == nullptr; });
    for (const auto& listed : victimsList) {
        // A listed victim is one crime however often it is hit, and repeated hits do not renew the
        // crime time.
        if (listed.Get() == victim) return;
    }
    if (GetNPCRelations(victim->Faction, Faction::Police) != Relations::Friendly) return;
    victimsList.emplace_back(victim);
    CommitedACrime();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::GameObject* pooled = PooledObjectOf(*pools, *victim);
    if (pooled == nullptr) return;
    // Both are held as Refs, since the manager or the victim may be gone by the time the pool runs
    // the callback.
    engine::Ref<FactionsManager> self(this);
    engine::Ref<player::HitEntity> kept(victim);
    // Pooled bodies are used again. Without this removal, the next person in the same body would
    // still be listed and attacking them would be no crime.
    pools->AddBeforeReturnEvent(pooled, core::PoolEvent(
                                            [self, kept](engine::GameObject&) {
                                                if (FactionsManager* manager = self.Get())
                                                    manager->RemoveVictim(kept.Get());
                                            },
                                            victim, "FactionsManager.RemoveVictim"));
}

void FactionsManager::RemoveVictim(const player::HitEntity* victim) {
    // The callback may pass null for a destroyed victim; its dead entry is left to the sweep in
    // PlayerAttackHuman.
    if (victim == nullptr) return;
    std::erase_if(victimsList,
                  [victim](const engine::Ref<player::HitEntity>& listed) { return listed.Get() == victim; });
}

void FactionsManager::ResetPoliceRelations() {
    ChangePlayerRelations(Faction::Police, Relations::Neutral);
    ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

// Takes one warming step per run while the police value is below 0. With a crime at 100 and an
// attention time of 30, the first step comes at the first run after 130, and a new crime starts
// the wait again.
void FactionsManager::SlowUpdate() {
    // Not clamped at 0: a value of -0.25 recovers to 0.25, and friends rise whatever their values.
    if (engine::Time::ScaledTime() > lastCrimeTime + PolliceAttentionTime &&
        GetPlayerRelationsValue(Faction::Police) < 0) {
        ChangePlayerRelations(Faction::Police, PoliceRelationWarmingValue);
        ChangeFriendlyFactionsRelation(Faction::Police, PoliceRelationWarmingValue);
    }
}

void FactionsManager::SavePlayerRelations() {
    // Two arrays written side by side, so they have to be saved, loaded and cleared together.
    std::vector<int32_t> factions;
    std::vector<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);
    core::BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    core::BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    const std::optional<std::vector<int32_t>> factions =
        core::BaseProfile::ResolveArray<int32_t>(PlayerRelationsFactionsArrayName);
    // With nothing stored the current relations stay as they are. Factions stored without values
    // are still passed on, with an empty value list.
    if (!factions || factions->empty()) return;
    const std::optional<std::vector<float>> values =
        core::BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName);
    m_RelationManager->LoadPlayerRalationVariables(*factions, values ? *values : std::vector<float>{});
}

void FactionsManager::ClearPlayerRelations() {
    // Clears the stored arrays only; the relations in memory keep their values until changed or
    // loaded again.
    core::BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    core::BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

void FactionsManager::RelationChanged() {
    // The event is optional; without one, changes go unannounced.
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

}  // namespace game::city
