/*
 * Follows tank driving, police sirens and the garage bay through a run, and reports them as one
 * "accessories" block. After each frame it compares the state with what it kept from the frame
 * before, so distance and shells are sums of differences, while turret turn and bay crowding are
 * kept as maxima. Sirens and the bay are searched for only now and then, and are read through
 * references that may come back empty. The JSON is built from these totals, and the text line is
 * then made from that JSON alone.
 */
#include "app/recorders/accessories_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "combat/weapons/range_weapon_projectile.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/math/mathf.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/garage_sensor.h"
#include "vehicles/body/police_siren.h"
#include "vehicles/guns/tank_gun_controller.h"
#include "vehicles/models/drivable_tank.h"

namespace app {

// The callback holds this recorder's address, so the recorder has to stay where it was built. A
// siren already in the list is not added twice, which keeps its switch counts from being summed
// twice.
AccessoriesRecorder::AccessoriesRecorder()
    : policeCars_([this](engine::GameObject& g) {
          auto* siren = g.GetComponent<game::vehicles::PoliceSiren>();
          if (siren != nullptr &&
              std::none_of(sirens_.begin(), sirens_.end(), [&](const auto& r) { return r.Get() == siren; }))
              sirens_.emplace_back(siren);
      }) {}

void AccessoriesRecorder::AfterFrame(RecorderContext& context) {
    const auto* interactions = game::player::PlayerInteractionsManager::Instance();
    auto* tank = interactions != nullptr && interactions->inVehicle
                     ? dynamic_cast<game::vehicles::DrivableTank*>(interactions->LastDrivableVehicle.Get())
                     : nullptr;
    if (tank != nullptr) {
        const engine::Vector3 at = tank->GetTransform().Position();
        // The first frame in a tank only sets the starting point, so the way walked to it adds no
        // metres. Height is left out of the distance.
        if (inTank_) {
            const float dx = at.x - tankLast_.x;
            const float dz = at.z - tankLast_.z;
            tankMetres_ += std::sqrt(dx * dx + dz * dz);
        }
        tankLast_ = at;
        if (const game::vehicles::TankGunController* gun = tank->gunControll.Get()) {
            // The cannon's cartridge holds what is left to fire before the reload: each drop is a shell.
            if (const auto* cannon = gun->tankWeapon.Get()) {
                const int loaded = cannon->AmmoInCartridgeCount();
                // A drop from 5 to 3 adds 2 shells; a reload from 0 to 5 adds none and becomes the
                // new level. -1 means there is no earlier level to compare with.
                if (cannonLoaded_ >= 0 && loaded < cannonLoaded_) shells_ += cannonLoaded_ - loaded;
                cannonLoaded_ = loaded;
            }
            if (const engine::GameObject* tower = gun->Tower.Get()) {
                const engine::Vector3 turret = tower->GetTransform().Forward();
                const engine::Vector3 hull = tank->GetTransform().Forward();
                // Headings wrap at 180 degrees: a hull at 170 and a turret at -170 are 20 apart,
                // not 340.
                const float turn = std::fabs(engine::DeltaAngle(std::atan2(hull.x, hull.z) * engine::Rad2Deg,
                                                                std::atan2(turret.x, turret.z) * engine::Rad2Deg));
                turretTurn_ = std::max(turretTurn_, turn);
            }
        }
    }
    inTank_ = tank != nullptr;
    // Forgotten on leaving, so the next tank's cartridge is not compared with this one's.
    if (!inTank_) cannonLoaded_ = -1;
    // Police cars come out of the pools now and then: look for new sirens once a second.
    if (search_-- <= 0) {
        search_ = 60;
        policeCars_.Follow(context.world);
        if (!bay_) bay_.Reset(engine::FindObjectOfType<game::vehicles::GarageSensor>(true));
    }
    if (const game::vehicles::GarageSensor* bay = bay_.Get()) {
        bayVehiclesMost_ = std::max(bayVehiclesMost_, static_cast<int>(bay->EnteredVehicles().size()));
        if (bay->GarageOccupied()) ++bayOccupiedFrames_;
    }
}

void AccessoriesRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    int sirensOn = 0, sirensOff = 0;
    // A siren whose reference is now empty adds no switches, yet still counts in "sirens", which
    // is the list's size.
    for (const auto& ref : sirens_) {
        if (const game::vehicles::PoliceSiren* siren = ref.Get()) {
            sirensOn += siren->switchedOn;
            sirensOff += siren->switchedOff;
        }
    }
    s["accessories"] = {{"tankMetres", std::round(tankMetres_ * 100) / 100},
                        {"shells", shells_},
                        {"turretTurn", Tenths(turretTurn_)},
                        {"sirens", static_cast<int>(sirens_.size())},
                        {"sirensOn", sirensOn},
                        {"sirensOff", sirensOff},
                        {"garageBay", bay_.Get() != nullptr},
                        {"bayVehiclesMost", bayVehiclesMost_},
                        {"bayOccupiedSeconds", Seconds(bayOccupiedFrames_, context.world.time.frameStep)}};
}

// Expects the block Write makes to be in the JSON already.
void AccessoriesRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& acc = s["accessories"];
    out << "  tank: driven " << acc["tankMetres"] << " m, " << acc["shells"] << " shells fired, turret turned up to "
        << acc["turretTurn"] << " degrees; police sirens " << acc["sirens"] << " (on " << acc["sirensOn"] << ", off "
        << acc["sirensOff"] << " times); garage bay " << (acc["garageBay"].get<bool>() ? "placed" : "missing")
        << ", up to " << acc["bayVehiclesMost"] << " vehicles in it, someone on foot there "
        << acc["bayOccupiedSeconds"] << " s\n";
}

}  // namespace app
