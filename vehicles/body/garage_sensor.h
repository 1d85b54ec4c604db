#pragma once

#include <functional>
#include <vector>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace game::core {
class ControlableObjectRespawner;
}

namespace game::vehicles {

class VehicleSource;

// The bay of the player's garage: the vehicle chosen in the shop is put here once the bay is
// clear of the player and of anyone on foot; other vehicles parked in it go back to the pools.
class GarageSensor : public engine::Behaviour {
public:
    explicit GarageSensor(engine::GameObject& owner);

    // Puts the template in the bay now when the bay is free, else keeps trying every second.
    void SpawnNewVehicle(const engine::Prefab& prefab);
    // Whether the bay is free for a new vehicle (returns the parked strangers to the pools).
    bool CheckSpawnAvaible();

    bool SpawnRequested() const { return spawnRequest; }
    // Someone on foot or a prop was in the bay within the last second.
    bool GarageOccupied() const { return garageOccupied; }
    const std::vector<engine::Ref<VehicleSource>>& EnteredVehicles() const { return enteredVehicles; }

    engine::Ref<core::ControlableObjectRespawner> GarageRespawner;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SlowUpdate();

    std::vector<engine::Ref<VehicleSource>> enteredVehicles;
    std::vector<engine::Ref<VehicleSource>> toRemove;
    std::function<bool(const engine::Ref<VehicleSource>&)> toRemovePredicate;
    core::SlowUpdateProc slowUpdateProc;
    bool garageOccupied = false;
    bool spawnRequest = false;
    engine::Prefab newVehicle;
};

}  // namespace game::vehicles
