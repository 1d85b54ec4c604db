#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "vocabulary/city/faction.h"

namespace game::city {
class BaseStatusNPC;
class RagdollStatus;
}  // namespace game::city

namespace game::player {

class HitEntity;

// The registry of everything that can be damaged: the live, the killed, the living ragdolls
// and the player bodies. It spreads alarms, finds NPCs near a point, pays the player's kills
// and clears enemies around a point. One per World, made on first use; entries of destroyed
// objects stay and are skipped by every walk.
class EntityManager {
public:
    static constexpr float CallOverallReloadTime = 2.0f;

    EntityManager() = default;
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // The World's registry, made on first use.
    static EntityManager& Instance() { return engine::Instance<EntityManager>::Require(); }
    static EntityManager* InstanceOrNull() { return engine::Instance<EntityManager>::GetIfMade(); }
    static bool InstanceExists() { return engine::Instance<EntityManager>::Exists(); }

    // Adds to the live set; the entity no longer counts as killed.
    void Register(HitEntity* enemy);
    // Adds a player body (never removed).
    void RegisterPlayer(HitEntity* player);
    void RegisterLivingRagdoll(city::RagdollStatus* ragdoll);
    void UnregisterRagdoll(city::RagdollStatus* ragdoll);
    // A death: the player's kills pay experience and raise PlayerKillEvent; the entity moves
    // from the live set to the killed set.
    void OnDeath(HitEntity* enemy);
    // Whether the entity's death was reported and it has not registered since.
    bool EntityWasKilled(const HitEntity* entity) const;
    // How many entities lie in the killed set now.
    size_t KilledCount() const;
    bool IsRegistered(const HitEntity* entity) const;
    bool IsLivingRagdoll(const city::RagdollStatus* ragdoll) const;
    // The first player body that is a human not driven remotely and still exists, or null.
    HitEntity* Player() const;

    // Alarms the victim about the disturber when the victim is an NPC.
    void SingleAlarm(HitEntity* disturber, HitEntity* victim);
    // Alarms the cowards, the police and the victim's friends in sight around position, at
    // most once per CallOverallReloadTime of game time per disturber.
    void OverallAlarm(HitEntity* disturber, HitEntity* victim, engine::Vector3 position, float range);
    // Active NPCs outside the player's faction within radius (in sight of the player when
    // asked), unsorted.
    std::vector<city::BaseStatusNPC*> FindAllClosestNPCs(engine::Vector3 aroundPosition, float radius,
                                                         bool onPlayerSignlineOnly) const;
    // The nearest live entity strictly within radius whose object is not tagged ignoreTag.
    HitEntity* Find(engine::Vector3 pos, float radius, const std::string& ignoreTag) const;
    // Returns NPCs and vehicles within radius to their pools, then the living ragdolls.
    void ReturnToPoolAllEnemiesAroundPoint(engine::Vector3 point, float radius);
    // Finishes the living ragdolls within radius 0.2 s later.
    void ReturnAllLivingRagdollsAroundPoint(engine::Vector3 point, float radius);

    // Raised for every death whose last hit came from the player body.
    engine::Event<HitEntity*> PlayerKillEvent;
    // Raised for every death, whoever dealt it, once the registry holds the entity as killed.
    engine::Event<HitEntity*> DeathEvent;

private:
    // The relation that decides whether a kill pays: neutral, with a warning, without a
    // factions manager.
    static city::Relations RelationOfKill(const HitEntity& killer, const HitEntity& victim);

    template <class T>
    using Set = std::map<uint64_t, engine::Ref<T>>;
    template <class T>
    static uint64_t Key(const T* object);
    template <class T>
    static std::vector<engine::Ref<T>> Snapshot(const Set<T>& set);

    // Ordered by handle so that every walk is the same from run to run.
    Set<HitEntity> enemies;
    Set<HitEntity> players;
    Set<HitEntity> killedEntities;
    Set<city::RagdollStatus> livingRagdolls;
    std::map<uint64_t, float> overallCallers;
};

}  // namespace game::player
