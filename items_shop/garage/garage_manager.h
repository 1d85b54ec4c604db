#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {
class ControlableObjectRespawner;
}
namespace game::vehicles {
class GarageSensor;
}

namespace game::items_shop {

class GameItemVehicle;

// Keeps the player's garage vehicle: the last vehicle item equipped, standing in the garage's
// bay through the respawner.
class GarageManager : public engine::Behaviour {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    using Behaviour::Behaviour;

    static GarageManager* Instance() { return engine::Instance<GarageManager>::Get(); }
    static GarageManager* InstanceOrNull() { return engine::Instance<GarageManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<GarageManager>::Exists(); }

    // Forgets the stored garage vehicle (the progress reset).
    static void ClearGarageInfo();
    // Equips a vehicle item: stored, and put in the bay as soon as the bay is free. The vehicle
    // already in the garage changes nothing.
    void SetVehicle(GameItemVehicle& item);
    // The stored vehicle back in the bay; with the check, only while the bay is free.
    void ResetVehicle(bool checkSpawnAvaible);
    // The shop's reset-vehicle button.
    void ResetVehicle() { ResetVehicle(true); }
    // The main respawner switched on, and the vehicle it controls (null without one). (The
    // vehicle template of the catalogue item comes with the shop; the respawner keeps its own.)
    engine::GameObject* SpawnVehicle(int id);

    engine::Ref<core::ControlableObjectRespawner> mainRespawner;
    engine::Ref<vehicles::GarageSensor> GarageSensor;

protected:
    void Awake() override { engine::Instance<GarageManager>::Claim(*this); }
    void Update() override;

private:
    // The vehicle item stored under the ID, or null.
    static GameItemVehicle* VehicleItem(int id);

    bool firstUpdateDone = false;
};

}  // namespace game::items_shop
