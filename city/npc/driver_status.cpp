#include "city/npc/driver_status.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/drivers/dummy_driver.h"

namespace game::city {

void DriverStatus::Init(engine::GameObject& originalDriverGO, bool Vulnerable) {
    Initialization(true, true);
    InArmoredVehicle = !Vulnerable;
    Dead = false;
    originalDriver.Reset(&originalDriverGO);
    IsPlayer = false;
    if (const auto* body = originalDriverGO.GetComponent<player::Player>()) {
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
    engine::GameObject* driver = originalDriver.Get();
    auto* body = driver != nullptr ? driver->GetComponent<player::Player>() : nullptr;
    const bool robotSeat = IsPlayer && body != nullptr && body->IsTransformer;
    if (InArmoredVehicle && damageType != player::DamageType::Instant && !robotSeat) return;
    if (IsPlayer && body != nullptr) {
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
    } else if (engine::GameObject* driver = originalDriver.Get()) {
        if (auto* dummy = driver->GetComponent<vehicles::DummyDriver>()) dummy->DriverDie();
    }
    if (core::PoolManager* pools = core::PoolManager::Instance()) {
        if (pools->IsTaken(&GetGameObject())) pools->ReturnToPool(&GetGameObject());
    }
}

}  // namespace game::city
