#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::vehicles {

class DrivableVehicle;

// Sits on a separate physics child of a vehicle and hands its new contacts to the vehicle.
class ContactRerouting : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<DrivableVehicle> Reciever;
};

}  // namespace game::vehicles
