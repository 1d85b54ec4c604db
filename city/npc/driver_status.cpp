/*
 * Makes a vehicle's driver something that can be hit. Init links the box to a dummy driver or to
 * the player and copies that driver's health, defence and faction. OnHit filters by armour, then
 * hands the hit to the player's body or takes it on the box itself. OnDie tells the linked driver
 * and returns the box to its pool. The links set in Init choose the branch in both, so Init has to
 * run again before a pooled box is reused.
 */
#include "city/npc/driver_status.h"

#include "city/factions/factions_manager.h"
#include "city/npc/base_status_npc.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/drivers/dummy_driver.h"

namespace game::city {

namespace {

// The status of the dummy driver's NPC template, read off a vacant pooled copy.
const BaseStatusNPC* TemplateStatus(const vehicles::DummyDriver& dummy) {
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr || !dummy.DriverNPC.IsSet()) return nullptr;
    // With no vacant copy there would be nothing to sample, so the pool is asked to prepare the
    // prefab first; a null sample is still handled below.
    if (pools->VacantCount(dummy.DriverNPC.name) == 0) pools->InitPoolingPrefab(dummy.DriverNPC, 2);
    const engine::GameObject* copy = pools->VacantSample(dummy.DriverNPC.name);
    return copy != nullptr ? copy->GetComponentInChildren<BaseStatusNPC>(true) : nullptr;
}

}  // namespace

void DriverStatus::Init(engine::GameObject& originalDriverGO, bool Vulnerable) {
    Initialization(true, true);
    InArmoredVehicle = !Vulnerable;
    Dead = false;
    originalDriver.Reset(&originalDriverGO);
    // A pooled box keeps nothing of the seat it last stood for.
    IsPlayer = false;
    dummyDriver.Reset();
    playerScript.Reset();
    // An object with both components counts as a dummy. With neither, or with a dummy whose
    // template can't be read, health limits, defence and faction stay as Initialization left them.
    if (auto* dummy = originalDriverGO.GetComponent<vehicles::DummyDriver>()) {
        dummyDriver.Reset(dummy);
        if (const BaseStatusNPC* npc = TemplateStatus(*dummy)) {
            Health.Max = npc->Health.Max;
            Health.Current = npc->Health.Current;
            Defence = npc->Defence;
            Faction = npc->Faction;
        }
    } else if (auto* body = originalDriverGO.GetComponent<player::Player>()) {
        playerScript.Reset(body);
        Health.Max = body->Health.Max;
        Health.Current = body->Health.Current;
        // A copy of the body's defence (the box keeps its own value record).
        Defence = body->Defence;
        Faction = body->Faction;
        IsPlayer = true;
    }
}

void DriverStatus::OnHit(player::DamageType damageType, player::HitEntity* owner, float damage, engine::Vector3 hitPos,
                         engine::Vector3 hitVector, float defenceReduction) {
    player::Player* body = IsPlayer ? playerScript.Get() : nullptr;
    const bool robotSeat = body != nullptr && body->IsTransformer;
    // Armour stops everything but Instant damage, except on a player whose IsTransformer is set.
    // The return comes before the faction report, so a hit stopped here is not reported as an
    // attack.
    if (InArmoredVehicle && damageType != player::DamageType::Instant && !robotSeat) return;
    if (owner != nullptr && owner->Faction == Faction::Player && FactionsManager::InstanceExists()) {
        FactionsManager::Instance().PlayerAttackHuman(this);
    }
    if (body != nullptr) {
        body->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
        return;
    }
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void DriverStatus::OnDie() {
    HitEntity::OnDie();
    if (IsPlayer) {
        if (player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance()) {
            interactions->DieInCar();
        }
    } else if (vehicles::DummyDriver* dummy = dummyDriver.Get()) {
        dummy->DriverDie();
    }
    // The box goes back last, because the branches above still need its links.
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&GetGameObject());
}

}  // namespace game::city
