#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::vehicles {
class DrivableVehicle;
}

namespace game::city {

class BaseNPC;
class TrafficDriver;

// The traffic director of the city. (So far: how many pedestrians and vehicles it keeps
// around the player, written by the quality settings, the pedestrian slots that code outside
// the manager hands in, and the removal of traffic cars.)
class TrafficManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The live traffic director, or null.
    static TrafficManager* Instance() { return engine::Instance<TrafficManager>::Get(); }

    // A traffic car that left the live sectors goes back to its pool.
    void TrafficVehicleOutOfRange(vehicles::DrivableVehicle* vehicle, TrafficDriver* driver);

    // Counts one more pedestrian; a given NPC is listed until it goes back to its pool (the
    // caller frees the slot itself).
    void TakePedestrianSlot(BaseNPC* npc);
    void FreePedestrianSlot() { --currentPedestrianCount; }

    int MaxCountPedestrians = 8;
    int MaxCountVehicles = 10;
    int currentPedestrianCount = 0;
    std::vector<engine::Ref<BaseNPC>> spawnedNpcs;

protected:
    void Awake() override { engine::Instance<TrafficManager>::Claim(*this); }
};

}  // namespace game::city
