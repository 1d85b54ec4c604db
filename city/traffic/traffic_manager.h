#pragma once

#include <algorithm>
#include <vector>

#include "city/npc/base_npc.h"
#include "core/pools/pool_manager.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::city {

// The traffic director of the city. (So far: how many pedestrians and vehicles it keeps
// around the player, written by the quality settings, and the pedestrian slots that code
// outside the manager hands in.)
class TrafficManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live traffic director, or null.
    static TrafficManager* Instance() { return engine::Instance<TrafficManager>::Get(); }

    // Counts one more pedestrian; a given NPC is listed until it goes back to its pool (the
    // caller frees the slot itself).
    void TakePedestrianSlot(BaseNPC* npc) {
        ++currentPedestrianCount;
        if (npc == nullptr) return;
        spawnedNpcs.emplace_back(npc);
        engine::Ref<TrafficManager> self(this);
        engine::Ref<BaseNPC> listed(npc);
        if (core::PoolManager* pools = core::PoolManager::Instance()) {
            pools->AddBeforeReturnEvent(npc, core::PoolEvent([self, listed](engine::GameObject&) {
                                            if (TrafficManager* manager = self.Get())
                                                std::erase(manager->spawnedNpcs, listed);
                                        }));
        }
    }
    void FreePedestrianSlot() { --currentPedestrianCount; }

    int MaxCountPedestrians = 8;
    int MaxCountVehicles = 10;
    int currentPedestrianCount = 0;
    std::vector<engine::Ref<BaseNPC>> spawnedNpcs;

protected:
    void Awake() override { engine::Instance<TrafficManager>::Claim(*this); }
};

}  // namespace game::city
