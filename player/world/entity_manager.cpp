/*
 * Tracks entities in maps keyed by object handle: Register puts one among the live, and OnDeath
 * moves it to the killed until it registers again. The maps hold Refs and not owning pointers, so
 * a walk has to test each one for null. Alarms and pool returns call into code that can change
 * these maps or destroy objects, so those walks run over a copy of Refs. Lookups such as
 * FindAllClosestNPCs change nothing and walk the live map directly.
 */
#include "player/world/entity_manager.h"

#include <algorithm>
#include <cmath>

#include "city/factions/factions_manager.h"
#include "city/npc/base_status_npc.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/specific_npc_links.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "player/body/human.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/level_manager.h"
#include "vehicles/body/vehicle_status.h"

namespace game::player {

template <class T>
uint64_t EntityManager::Key(const T* object) {
    // The index fills the upper half and the generation the lower: index 3 with generation 2 gives
    // 12884901890. Objects that share an index but differ in generation therefore get different
    // keys, and maps sort by index first.
    return (static_cast<uint64_t>(object->HandleIndex()) << 32) | object->HandleGeneration();
}

// Copies Refs and not raw pointers, so an object destroyed during the caller's walk reads as null
// instead of dangling.
template <class T>
std::vector<engine::Ref<T>> EntityManager::Snapshot(const Set<T>& set) {
    std::vector<engine::Ref<T>> copy;
    copy.reserve(set.size());
    for (const auto& [key, ref] : set) copy.push_back(ref);
    return copy;
}

void EntityManager::Register(HitEntity* enemy) {
    if (enemy == nullptr) return;
    enemies.insert_or_assign(Key(enemy), engine::Ref<HitEntity>(enemy));
    // An entity that comes back into play, for instance from a pool, must lose its killed mark, or
    // EntityWasKilled would still report the earlier death. Registering twice keeps a single
    // entry.
    killedEntities.erase(Key(enemy));
}

void EntityManager::RegisterPlayer(HitEntity* player) {
    if (player != nullptr) players.insert_or_assign(Key(player), engine::Ref<HitEntity>(player));
}

void EntityManager::RegisterLivingRagdoll(city::RagdollStatus* ragdoll) {
    if (ragdoll != nullptr) livingRagdolls.insert_or_assign(Key(ragdoll), engine::Ref<city::RagdollStatus>(ragdoll));
}

void EntityManager::UnregisterRagdoll(city::RagdollStatus* ragdoll) {
    if (ragdoll != nullptr) livingRagdolls.erase(Key(ragdoll));
}

// The key is read from the object itself, so a non-null pointer must still point to an existing
// entity.
bool EntityManager::EntityWasKilled(const HitEntity* entity) const {
    return entity != nullptr && killedEntities.count(Key(entity)) > 0;
}

bool EntityManager::IsRegistered(const HitEntity* entity) const {
    return entity != nullptr && enemies.count(Key(entity)) > 0;
}

bool EntityManager::IsLivingRagdoll(const city::RagdollStatus* ragdoll) const {
    return ragdoll != nullptr && livingRagdolls.count(Key(ragdoll)) > 0;
}

HitEntity* EntityManager::Player() const {
    for (const auto& [key, ref] : players) {
        // The cast of an empty Ref gives null, so destroyed bodies are passed over along with
        // those that are not human. When several qualify, the lowest key wins.
        auto* human = dynamic_cast<Human*>(ref.Get());
        if (human != nullptr && !human->Remote()) return human;
    }
    return nullptr;
}

// Order matters to listeners: PlayerKillEvent is raised while the entity is still in the live set,
// DeathEvent after it has moved to the killed set. Killing a friendly entity pays no experience
// but still raises both events.
void EntityManager::OnDeath(HitEntity* enemy) {
    if (enemy == nullptr) return;
    PlayerManager* manager = PlayerManager::Instance();
    HitEntity* playerBody = manager != nullptr ? manager->Player.Get() : nullptr;
    // The null test comes first, so with no player body an entity without a last hit owner is not
    // taken for the player's kill.
    const bool byPlayer = playerBody != nullptr && enemy->LastHitOwner.Get() == playerBody;
    if (byPlayer && RelationOfKill(*playerBody, *enemy) != city::Relations::Friendly) {
        if (LevelManager* levels = LevelManager::Instance()) {
            const float exp = enemy->ExperienceForAKill;
            // Converting a float that does not fit an int is undefined, so the amount is made to
            // fit first: 12.9 pays 12, 5e9 pays 2000000000, and NaN or infinity pays 0.
            const int whole = std::isfinite(exp) ? static_cast<int>(std::clamp(std::trunc(exp), -2.0e9f, 2.0e9f)) : 0;
            levels->AddExperience(whole, true);
        } else {
            engine::Log::Warning("EntityManager: no level manager to pay a kill");
        }
    }
    if (byPlayer && !PlayerKillEvent.Empty()) PlayerKillEvent.Invoke(enemy);
    killedEntities.insert_or_assign(Key(enemy), engine::Ref<HitEntity>(enemy));
    enemies.erase(Key(enemy));
    if (!DeathEvent.Empty()) DeathEvent.Invoke(enemy);
}

size_t EntityManager::KilledCount() const {
    // Counts entities and not deaths: one that dies again without registering is still a single
    // entry, and registering lowers the count.
    return killedEntities.size();
}

city::Relations EntityManager::RelationOfKill(const HitEntity& killer, const HitEntity& victim) {
    // The entity is already marked dead: a missing manager must not leave the death half done.
    if (!city::FactionsManager::InstanceExists()) {
        engine::Log::Warning("EntityManager: no factions manager; the kill counts as neutral");
        return city::Relations::Neutral;
    }
    return city::FactionsManager::Instance().GetRelations(killer.Faction, victim.Faction);
}

void EntityManager::SingleAlarm(HitEntity* disturber, HitEntity* victim) {
    if (disturber == nullptr || victim == nullptr) return;
    // Victims that are not NPCs, such as a player body, are left alone.
    if (auto* npc = dynamic_cast<city::BaseStatusNPC*>(victim)) npc->OnStatusAlarm(disturber);
}

void EntityManager::OverallAlarm(HitEntity* disturber, HitEntity* victim, engine::Vector3 position, float range) {
    if (disturber == nullptr) return;
    // The key is copied as a number, so the pool callback below can erase the entry without
    // touching the disturber.
    const uint64_t key = Key(disturber);
    const float now = engine::Time::ScaledTime();
    const bool first = overallCallers.count(key) == 0;
    if (first) {
        overallCallers[key] = now - CallOverallReloadTime;
        if (core::PoolManager* pools = core::PoolManager::Instance()) {
            // Returning the disturber to its pool forgets its last alarm, so the object's next use
            // starts with a first alarm that is not throttled.
            pools->AddBeforeReturnEvent(
                disturber, core::PoolEvent{[this, key](engine::GameObject&) { overallCallers.erase(key); }, this,
                                           "OverallAlarmCaller"});
        }
    }
    // The first alarm of a disturber always passes: in single precision now - 2 + 2 may round
    // above now, so the throttle is not asked for it.
    if (!first && now < overallCallers[key] + CallOverallReloadTime) return;
    // An alarm may remove the victim or any NPC found, so both are held as Refs and fetched again
    // inside the loop.
    engine::Ref<HitEntity> victimRef(victim);
    std::vector<engine::Ref<city::BaseStatusNPC>> found;
    // Passing true limits the search to NPCs in the player's sight; without a player manager
    // nobody is found.
    for (city::BaseStatusNPC* npc : FindAllClosestNPCs(position, range, true)) found.emplace_back(npc);
    for (const auto& ref : found) {
        city::BaseStatusNPC* npc = ref.Get();
        // An earlier alarm may have sent this NPC away.
        if (npc == nullptr || npc == disturber) continue;
        const city::BaseNPC* body = npc->BaseNPC.Get();
        const city::SpecificNPCLinks* links = body != nullptr ? body->SpecificNpcLinks.Get() : nullptr;
        const bool coward = links != nullptr && links->SmartActionType == city::ActionType::Coward;
        if (coward || npc->Faction == city::Faction::Police) npc->OnStatusAlarm(disturber);
        HitEntity* currentVictim = victimRef.Get();
        // The Ref is read again because the alarm just above may have removed this NPC. The victim
        // is not counted among its own friends.
        if (currentVictim != nullptr && npc != currentVictim && ref.Get() != nullptr &&
            city::FactionsManager::Instance().GetRelations(npc->Faction, currentVictim->Faction) ==
                city::Relations::Friendly) {
            npc->OnStatusAlarm(disturber);
        }
    }
    // Written only by an alarm that got through, so refused calls do not extend the wait: after
    // one at 10, calls before 12 are dropped and the one at 12 passes. An alarm that reached
    // nobody starts the wait too.
    overallCallers[key] = now;
}

// The result holds raw pointers, good only until something destroys an NPC; a caller that acts on
// them should turn them into Refs first, as OverallAlarm does.
std::vector<city::BaseStatusNPC*> EntityManager::FindAllClosestNPCs(engine::Vector3 aroundPosition, float radius,
                                                                    bool onPlayerSignlineOnly) const {
    std::vector<city::BaseStatusNPC*> result;
    const PlayerManager* manager = onPlayerSignlineOnly ? PlayerManager::Instance() : nullptr;
    for (const auto& [key, ref] : enemies) {
        auto* npc = dynamic_cast<city::BaseStatusNPC*>(ref.Get());
        if (npc == nullptr || !npc->GetGameObject().ActiveSelf() || npc->Faction == city::Faction::Player) continue;
        // An NPC exactly at radius is included here, whereas Find leaves it out.
        if (glm::distance(npc->GetTransform().Position(), aroundPosition) > radius) continue;
        if (onPlayerSignlineOnly && (manager == nullptr || !manager->OnPlayerSignline(*npc, radius))) continue;
        result.push_back(npc);
    }
    return result;
}

HitEntity* EntityManager::Find(engine::Vector3 pos, float radius, const std::string& ignoreTag) const {
    HitEntity* best = nullptr;
    // Distances are compared squared, which saves a square root. With radius 5 the bound starts at
    // 25, so an entity at exactly 5 fails; one at 3 lowers the bound to 9, and one at 4 (16) is
    // then too far. On a tie the first in key order stays.
    float bestDistance = radius * radius;
    for (const auto& [key, ref] : enemies) {
        HitEntity* entity = ref.Get();
        if (entity == nullptr || entity->GetGameObject().CompareTag(ignoreTag)) continue;
        const engine::Vector3 offset = entity->GetTransform().Position() - pos;
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            best = entity;
            bestDistance = distance;
        }
    }
    return best;
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(engine::Vector3 point, float radius) {
    core::PoolManager* pools = core::PoolManager::Instance();
    // A copy: returning an object to its pool may change the live set.
    for (const auto& ref : Snapshot(enemies)) {
        HitEntity* entity = ref.Get();
        if (entity == nullptr || !entity->GetGameObject().ActiveSelf()) continue;
        if (glm::distance(entity->GetTransform().Position(), point) > radius) continue;
        if (pools == nullptr) {
            engine::Log::Warning("EntityManager: no object pools to return enemies to");
            // Leaves the loop and not the method, so the ragdolls are still dealt with when there
            // are no pools.
            break;
        }
        if (auto* npc = dynamic_cast<city::BaseStatusNPC*>(entity)) {
            pools->ReturnToPool(npc);
        } else if (dynamic_cast<vehicles::VehicleStatus*>(entity) != nullptr) {
            // For a vehicle the pooled object is the parent of the one carrying the status, so the
            // parent is returned; a vehicle without a parent stays. Entities that are neither NPC
            // nor vehicle are not touched.
            if (engine::Transform* parent = entity->GetTransform().Parent())
                pools->ReturnToPool(&parent->GetGameObject());
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(engine::Vector3 point, float radius) {
    for (const auto& ref : Snapshot(livingRagdolls)) {
        city::RagdollStatus* ragdoll = ref.Get();
        // ActiveInHierarchy also needs active parents, so a ragdoll under a switched-off object is
        // skipped.
        if (ragdoll == nullptr || !ragdoll->GetGameObject().ActiveInHierarchy()) continue;
        if (glm::distance(ragdoll->GetTransform().Position(), point) > radius) continue;
        // The clean-up runs as a routine on the ragdoll itself, so this method may return before
        // it has finished.
        ragdoll->StartRoutine(ragdoll->DeInitRagdoll());
    }
}

}  // namespace game::player
