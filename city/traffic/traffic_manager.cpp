#include "city/traffic/traffic_manager.h"

#include <algorithm>

#include "city/npc/base_npc.h"

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::city {

void TrafficManager::TrafficVehicleOutOfRange(vehicles::DrivableVehicle* vehicle, TrafficDriver*) {
    if (vehicle == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&vehicle->GetGameObject());
}

void TrafficManager::TakePedestrianSlot(BaseNPC* npc) {
    ++currentPedestrianCount;
    if (npc == nullptr) return;
    spawnedNpcs.emplace_back(npc);
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::Ref<TrafficManager> self(this);
    engine::Ref<BaseNPC> listed(npc);
    pools->AddBeforeReturnEvent(npc, core::PoolEvent([self, listed](engine::GameObject&) {
                                    if (TrafficManager* manager = self.Get()) std::erase(manager->spawnedNpcs, listed);
                                }));
}

}  // namespace game::city
