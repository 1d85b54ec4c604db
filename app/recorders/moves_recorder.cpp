/*
 * Compares the hero's movement and vehicle state with the frame before, to count how often each
 * move starts and how long some of them last. Durations are kept as frame counts and become
 * seconds only in Write, using the world's frame step. While the hero is in a vehicle, distance,
 * gear, car health and smoke are followed too. Write gathers it all under "moves", and Lines
 * prints from there.
 */
#include "app/recorders/moves_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/car_controller.h"

namespace app {
namespace {

// The names of the car smoke states, by their number.
constexpr const char* kSmokeNames[] = {"None", "Low", "Medium", "Critical"};

}  // namespace

void MovesRecorder::AfterFrame(RecorderContext& context) {
    game::player::Player* body = context.hero.Get();
    const game::player::AnimationController* controller = body != nullptr ? body->animController.Get() : nullptr;
    // Without a hero or its animation controller the whole frame is skipped, and the remembered
    // states stay as they were.
    if (controller == nullptr) return;
    // Counts a move each time it starts.
    auto starts = [](bool now, bool& was, int& count) {
        if (now && !was) ++count;
        was = now;
    };
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    const bool inVehicle = interactions != nullptr && interactions->inVehicle;
    // The old value is saved first because the next call overwrites inVehicle_; the exit check,
    // the distance and the hit count below all need it.
    const bool wasInVehicle = inVehicle_;
    starts(inVehicle, inVehicle_, vehicleEntries_);
    if (wasInVehicle && !inVehicle) ++vehicleExits_;
    if (const auto* vehicle = inVehicle ? interactions->LastDrivableVehicle.Get() : nullptr) {
        const engine::Vector3 at = vehicle->GetTransform().Position();
        // In the first frame aboard, vehicleLast_ is still unset or left from an earlier ride, so
        // no distance is added until the next frame.
        if (wasInVehicle) {
            const float dx = at.x - vehicleLast_.x;
            const float dz = at.z - vehicleLast_.z;
            // Height is left out: a step of 3 along x and 4 along z adds 5 metres, whatever the
            // climb.
            metresDriven_ += std::sqrt(dx * dx + dz * dz);
        }
        vehicleLast_ = at;
        ++framesInVehicle_;
        // Only a vehicle driven by a car controller has its gear read; for others the cast gives
        // null and the highest gear stays.
        if (const auto* brain = dynamic_cast<const game::vehicles::CarController*>(vehicle->controller.Get()))
            highestGear_ = std::max(highestGear_, brain->currGear);
        // The driven car's status: each drop of its health is a hit; the smoke is the last seen.
        if (const auto* status = vehicle->GetGameObject().GetComponentInChildren<game::vehicles::VehicleStatus>()) {
            const float health = status->Health.Current;
            // A hit needs an earlier reading from the same ride, so getting into a car already
            // damaged is none. Health going 80, 65, 65, 50 makes 2 hits, and a repair makes none.
            if (wasInVehicle && carHealth_ >= 0 && health < carHealth_) ++carHits_;
            carHealth_ = health;
            carHealthMax_ = status->Health.Max;
            carSmoke_ = static_cast<int>(status->CurrentSmokeState());
        }
    }
    using game::player::AnimState;
    starts(controller->CurAnimState() == AnimState::Obstacle, vaulting_, vaults_);
    starts(controller->IsWallClimbing(), climbing_, wallClimbs_);
    // This is the hero's height in the world while climbing, not the distance climbed from the
    // foot of the wall.
    if (controller->IsWallClimbing()) highestClimb_ = std::max(highestClimb_, body->GetTransform().Position().y);
    starts(controller->IsSuperFlying, flying_, flights_);
    // Frames are counted apart from starts, so one long flight adds 1 to the flights and many
    // frames to the time.
    if (controller->IsSuperFlying) ++framesFlying_;
    starts(controller->IsGliding(), gliding_, glides_);
    if (controller->IsGliding()) ++framesGliding_;
    starts(controller->IsRopeFlying(), roping_, ropeShots_);
}

void MovesRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    // One step length is used for all the frame counts, so 90 frames at a step of 1/30 come to 3
    // seconds.
    const double frame = context.world.time.frameStep;
    engine::Json moves;
    // Car health below zero is written as 0, and the smoke state is held within 0 to 3 so that it
    // always finds a name in kSmokeNames.
    moves["vehicle"] = {{"entries", vehicleEntries_},
                        {"exits", vehicleExits_},
                        {"seconds", Seconds(framesInVehicle_, frame)},
                        {"metresDriven", std::round(metresDriven_ * 100) / 100},
                        {"highestGear", highestGear_},
                        {"carHits", carHits_},
                        {"carHealth", Tenths(std::max(carHealth_, 0.0f))},
                        {"carHealthMax", Tenths(carHealthMax_)},
                        {"carSmoke", kSmokeNames[std::clamp(carSmoke_, 0, 3)]}};
    moves["vaults"] = vaults_;
    moves["wallClimbs"] = wallClimbs_;
    moves["highestClimb"] = Tenths(highestClimb_);
    moves["flights"] = flights_;
    moves["secondsFlying"] = Seconds(framesFlying_, frame);
    moves["glides"] = glides_;
    moves["secondsGliding"] = Seconds(framesGliding_, frame);
    moves["ropeShots"] = ropeShots_;
    s["moves"] = moves;
}

void MovesRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& m = s["moves"];
    out << "  moves: " << m["vehicle"]["entries"] << " vehicle entries and " << m["vehicle"]["exits"] << " exits ("
        << m["vehicle"]["seconds"] << " s, " << m["vehicle"]["metresDriven"] << " m driven, up to gear "
        << m["vehicle"]["highestGear"] << ", " << m["vehicle"]["carHits"] << " hits to the car, health "
        << m["vehicle"]["carHealth"] << "/" << m["vehicle"]["carHealthMax"] << ", smoke "
        << m["vehicle"]["carSmoke"].get<std::string>() << "), " << m["vaults"] << " vaults, " << m["wallClimbs"]
        << " wall climbs (up to " << m["highestClimb"] << " m), " << m["flights"] << " flights (" << m["secondsFlying"]
        << " s), " << m["glides"] << " glides (" << m["secondsGliding"] << " s), " << m["ropeShots"] << " rope shots\n";
}

}  // namespace app
