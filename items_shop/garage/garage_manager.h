#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {
class ControlableObjectRespawner;
}

namespace game::items_shop {

// Keeps the player's garage vehicle (its respawner and sensor come with the garage itself).
class GarageManager : public engine::Behaviour {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    using Behaviour::Behaviour;

    static GarageManager* Instance() { return engine::Instance<GarageManager>::Get(); }

    // Forgets the stored garage vehicle (the progress reset).
    static void ClearGarageInfo();
    // The main respawner switched on, and the vehicle it controls (null without one). (The
    // vehicle template of the catalogue item comes with the shop; the respawner keeps its own.)
    engine::GameObject* SpawnVehicle(int id);

    engine::Ref<core::ControlableObjectRespawner> mainRespawner;

protected:
    void Awake() override { engine::Instance<GarageManager>::Claim(*this); }
};

}  // namespace game::items_shop
