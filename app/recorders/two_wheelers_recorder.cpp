/*
 * Measures riding by comparing the hero's vehicle after each frame with the state of the frame
 * before, kept in riding_ and last_. Metres go to the bicycle or the motorcycle by the vehicle's
 * type, and a ride that ends is checked for a ragdoll. Write and Lines share the "twoWheelers"
 * keys.
 */
#include "app/recorders/two_wheelers_recorder.h"

#include <cmath>
#include <ostream>

#include "engine/json/fields.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"

namespace app {

void TwoWheelersRecorder::AfterFrame(RecorderContext& context) {
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    const auto* vehicle =
        interactions != nullptr && interactions->inVehicle ? interactions->LastDrivableVehicle.Get() : nullptr;
    using game::vehicles::VehicleType;
    // With no vehicle the type falls back to Car, which is not a two-wheeler.
    const VehicleType type = vehicle != nullptr ? vehicle->GetVehicleType() : VehicleType::Car;
    const bool riding = vehicle != nullptr && (type == VehicleType::Bicycle || type == VehicleType::Motorbike);
    if (riding) {
        const engine::Vector3 at = vehicle->GetTransform().Position();
        // The first frame of a ride only sets last_; otherwise the way from the end of the
        // previous ride would be added as metres ridden.
        if (riding_) {
            const float dx = at.x - last_.x;
            const float dz = at.z - last_.z;
            (type == VehicleType::Bicycle ? bicycleMetres_ : motorcycleMetres_) += std::sqrt(dx * dx + dz * dz);
        }
        last_ = at;
    } else if (riding_) {
        // Off the saddle as a ragdoll: thrown, not got off.
        const game::player::Player* body = context.hero.Get();
        if (body != nullptr && body->GetCurrentRagdoll() != nullptr) ++ridersThrown_;
    }
    // Set last, because both branches above read riding_ as the state of the frame before.
    riding_ = riding;
}

void TwoWheelersRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["twoWheelers"] = {{"bicycleMetres", Tenths(static_cast<float>(bicycleMetres_))},
                        {"motorcycleMetres", Tenths(static_cast<float>(motorcycleMetres_))},
                        {"ridersThrown", ridersThrown_}};
}

void TwoWheelersRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& tw = s["twoWheelers"];
    out << "  two-wheelers: bicycle ridden " << tw["bicycleMetres"] << " m, motorcycle ridden "
        << tw["motorcycleMetres"] << " m, riders thrown " << tw["ridersThrown"] << "\n";
}

}  // namespace app
