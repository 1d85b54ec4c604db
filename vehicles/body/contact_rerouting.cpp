/*
 * Forwards new contacts to the linked vehicle's OnContact and drops them without a vehicle.
 */
#include "vehicles/body/contact_rerouting.h"

#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

void ContactRerouting::OnCollisionEnter(const engine::Collision& collision) {
    if (DrivableVehicle* vehicle = Reciever.Get()) vehicle->OnContact(collision);
}

}  // namespace game::vehicles
