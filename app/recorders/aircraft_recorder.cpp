/*
 * Follows the helicopter the hero is in and adds up its time in the air, its highest point and its
 * guns' fire. AfterFrame finds the craft through the player's interactions, takes the flight from
 * its controller, and takes the shots as the change in the guns' counters since the frame before.
 * Write turns the counted frames into seconds, and Lines prints the stored figures.
 */
#include "app/recorders/aircraft_recorder.h"

#include <algorithm>
#include <ostream>

#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/guns/helicopter_gun_controller.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/helicopter_controller.h"

namespace app {

void AircraftRecorder::AfterFrame(RecorderContext&) {
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    const bool inVehicle = interactions != nullptr && interactions->inVehicle;
    // Any other vehicle fails the cast and gives null, which leaves both the flight and the guns
    // null below.
    const auto* copter =
        inVehicle ? dynamic_cast<const game::vehicles::DrivableHelicopter*>(interactions->LastDrivableVehicle.Get())
                  : nullptr;
    game::vehicles::AircraftGunController* guns = copter != nullptr ? copter->gunControllerLocal.Get() : nullptr;
    const auto* flight = copter != nullptr
                             ? dynamic_cast<const game::vehicles::HelicopterController*>(copter->controller.Get())
                             : nullptr;
    if (flight != nullptr && flight->IsInitialized && !flight->IsGrounded()) {
        ++framesFlown_;
        // This is the world's y, not the height over the ground, and a flight wholly below 0
        // leaves the highest at 0.
        highest_ = std::max(highest_, copter->GetTransform().Position().y);
    }
    // The counters start again with each attaching of the guns.
    if (guns != nullptr && guns == guns_.Get()) {
        // Guns first seen at 40 shots only set the baseline; 43 on the next frame adds 3.
        gunShots_ += guns->minigunShots - lastShots_;
        rockets_ += guns->rocketsLaunched - lastRockets_;
    }
    // Stored even when null, so guns met again after a break start from a fresh baseline.
    guns_.Reset(guns);
    lastShots_ = guns != nullptr ? guns->minigunShots : 0;
    lastRockets_ = guns != nullptr ? guns->rocketsLaunched : 0;
}

void AircraftRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    s["aircraft"] = {{"secondsFlown", Seconds(framesFlown_, context.world.time.frameStep)},
                     {"highest", Tenths(highest_)},
                     {"gunShots", gunShots_},
                     {"rockets", rockets_}};
}

void AircraftRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& air = s["aircraft"];
    out << "  aircraft: helicopter flown " << air["secondsFlown"] << " s up to " << air["highest"] << " m, "
        << air["gunShots"] << " gun shots, " << air["rockets"] << " rockets\n";
}

}  // namespace app
