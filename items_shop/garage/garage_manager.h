#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace game::core {
class ControlableObjectRespawner;
}
namespace game::vehicles {
class GarageSensor;
}

namespace game::items_shop {

class GameItemVehicle;

// Keeps the player's one garage vehicle: the last vehicle item equipped, remembered by its item
// ID, standing in the garage's bay through the respawner, replaced when another is equipped and
// spawned on the player's call.
class GarageManager : public engine::Behaviour {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    using Behaviour::Behaviour;

    // The registered manager, else the scene's one (which is then registered), else null.
    static GarageManager* Instance();
    static GarageManager* InstanceOrNull();
    static bool InstanceExists();

    // Forgets the stored garage vehicle (the progress reset).
    static void ClearGarageInfo();
    // The equip step of vehicle items: stored and sent to the bay; the vehicle already in the
    // garage changes nothing.
    void SetVehicle(GameItemVehicle& item);
    // The stored vehicle back in the bay; with the check, only while the bay is free.
    void ResetVehicle(bool checkSpawnAvaible);
    // The shop's reset-vehicle button.
    void ResetVehicle() { ResetVehicle(true); }
    // The respawner switched on with the item's template (when the ID is a vehicle item), and
    // the vehicle it controls (null without one).
    engine::GameObject* SpawnVehicle(int id);
    // The template the respawner keeps (empty without a respawner).
    engine::Prefab RespawnerTemplate() const;
    // A vehicle of the respawner's is out.
    bool HasSpawnedVehicle() const;

    engine::Ref<core::ControlableObjectRespawner> mainRespawner;
    engine::Ref<vehicles::GarageSensor> GarageSensor;

protected:
    void Awake() override;
    void Update() override;

private:
    // The vehicle item stored under the ID, or null.
    static GameItemVehicle* VehicleItem(int id);

    bool firstUpdateDone = false;
};

}  // namespace game::items_shop
