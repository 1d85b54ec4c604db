/*
 * Adds the rider sensor and the fall-off test to the common vehicle behaviour. Drive and GetOut
 * switch the sensor along with the ride, and OnContact reduces a collision to one speed that the
 * riding model judges.
 */
#include "vehicles/models/drivable_bike.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_types.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/models/bike_controller.h"
#include "vehicles/models/bike_trigger.h"

namespace game::vehicles {

void DrivableBike::Drive(player::Player& driver) {
    DrivableVehicle::Drive(driver);
    if (vehicles::BikeTrigger* sensor = BikeTrigger.Get()) {
        sensor->SetEnabled(true);
        // Runs on every ride and after the common drive, because the sensor keeps whichever brain
        // the vehicle holds at this moment.
        sensor->Init();
    }
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    if (vehicles::BikeTrigger* sensor = BikeTrigger.Get()) sensor->SetEnabled(false);
}

void DrivableBike::OnContact(const engine::Collision& collision) {
    const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    if (interactions == nullptr || !interactions->inVehicle || !controller) return;
    // Only a bicycle's riding model knows how to throw its rider; another brain is left alone.
    auto* brain = dynamic_cast<BikeController*>(controller.Get());
    if (brain == nullptr) {
        engine::Log::Debug(GetGameObject().Name() + ": the attached brain is no bicycle's; contact ignored");
        return;
    }
    if (collision.contacts.empty()) return;
    // Just the speed along the contact normal counts: a relative velocity of (3, 0, 4) against a
    // normal of (0, 0, 1) gives 4, so scraping along a wall weighs little.
    brain->DropFromSpeed(engine::Dot(collision.relativeVelocity, collision.contacts.front().normal));
}

}  // namespace game::vehicles
