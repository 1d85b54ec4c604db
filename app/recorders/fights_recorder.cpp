/*
 * Tallies the hero's fights with gang members and the police. Gang deaths and the hero's hurts
 * come in through events, while stars, chases, stops and officers are polled from the traffic
 * manager's spawned cars. For each car, AfterFrame asks PilotOfCar for the autopilot and compares
 * its state with the one remembered in pilots_, counting changes from off to on. The hero is taken
 * from the context, so another recorder must have set it before hurts or chases can be seen.
 */
#include "app/recorders/fights_recorder.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/physics/rigidbody.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/drivers/autopilot.h"

namespace app {

FightsRecorder::FightsRecorder() {
    // Gang members down: every death of one, whoever dealt it.
    death_ = game::player::EntityManager::Instance().DeathEvent.Join([this](game::player::HitEntity* dead) {
        // Faction alone is not enough: the cast also limits the count to humanoid characters.
        if (dead != nullptr && dead->Faction == game::city::Faction::Gang &&
            dynamic_cast<game::city::HumanoidStatusNPC*>(dead) != nullptr)
            ++gangDown_;
    });
}

game::vehicles::Autopilot* FightsRecorder::PilotOfCar(game::vehicles::DrivableVehicle& car) {
    // The handle's index fills the upper 32 bits and its generation the lower ones, so index 3
    // with generation 2 gives 12884901890. A car with a reused index but another generation gets
    // its own entry, which starts with found unset and so forces a lookup.
    PilotOf& known = pilotOfCar_[(static_cast<uint64_t>(car.HandleIndex()) << 32) | car.HandleGeneration()];
    const engine::Transform& body = car.GetTransform();
    const int children = body.ChildCount();
    engine::Transform* last = children > 0 ? body.GetChild(children - 1) : nullptr;
    game::vehicles::Autopilot* pilot = known.pilot.Get();
    // Raw still holds a value after the autopilot is gone, which tells a lost pilot from one that
    // was never there. Without that test, each car with no driver would be searched again every
    // frame.
    const bool stale = !known.found || children != known.children || last != known.lastChild.Get() ||
                       (known.pilot.Raw() != nullptr && (pilot == nullptr || !pilot->GetTransform().IsChildOf(body)));
    if (stale) {
        known.found = true;
        known.children = children;
        known.lastChild.Reset(last);
        // An empty result is stored too, and stands until the children change.
        known.pilot.Reset(car.GetGameObject().GetComponentInChildren<game::vehicles::Autopilot>(true));
    }
    return known.pilot.Get();
}

void FightsRecorder::AfterFrame(RecorderContext& context) {
    // A new body needs its own join, because the handler hangs on that body's event. This runs
    // before the traffic check, so hurts are followed even where there is no traffic manager.
    if (game::player::Player* body = context.hero.Get(); body != nullptr && hurtOf_.Get() != body) {
        hurtOf_.Reset(body);
        hurt_ = body->DamageEvent.Join([this, body](float, game::player::HitEntity* owner) {
            if (owner == nullptr || owner->Faction != game::city::Faction::Gang) return;
            // The kind of damage is read from the body, as the event does not carry it. Other
            // kinds of gang damage are not counted.
            if (body->LastDamageType == game::player::DamageType::Bullet) ++shotsTaken_;
            if (body->LastDamageType == game::player::DamageType::MeleeHit) ++blowsTaken_;
        });
    }
    const game::city::TrafficManager* traffic = game::city::TrafficManager::Instance();
    if (traffic == nullptr) return;
    mostStars_ = std::max(mostStars_, traffic->currStarsCount);
    const game::player::Player* hero = context.hero.Get();
    for (const auto& listed : traffic->spawnedVehicle) {
        game::vehicles::DrivableVehicle* car = listed.Get();
        game::vehicles::Autopilot* pilot = car != nullptr ? PilotOfCar(*car) : nullptr;
        if (pilot == nullptr) continue;
        auto known =
            std::find_if(pilots_.begin(), pilots_.end(), [pilot](const Pilot& p) { return p.pilot.Get() == pilot; });
        if (known == pilots_.end()) {
            pilots_.push_back({engine::Ref<game::vehicles::Autopilot>(pilot)});
            known = std::prev(pilots_.end());
        }
        const engine::Rigidbody* chased = pilot->target.Get();
        // The target is a rigidbody, so the search climbs from it to a Player and accepts only the
        // current hero.
        const bool chasing = pilot->isWorking && hero != nullptr && chased != nullptr &&
                             chased->GetGameObject().GetComponentInParent<game::player::Player>() == hero;
        // Only the start of a chase counts; a pilot that breaks off and takes it up again is
        // counted again.
        if (chasing && !known->chasing) ++chases_;
        known->chasing = chasing;
        if (pilot->DriverExit && !known->stopped) ++stops_;
        known->stopped = pilot->DriverExit;
        // A stop without a driver instance raises stops_ alone; the officer is counted on the
        // frame the instance is set.
        const bool officer = pilot->DriverExit && pilot->instanceDriver;
        if (officer && !known->officer) ++officersOut_;
        known->officer = officer;
    }
}

void FightsRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["fights"] = {{"shotsTaken", shotsTaken_},  {"blowsTaken", blowsTaken_}, {"gangDown", gangDown_},
                   {"mostStars", mostStars_},    {"policeChases", chases_},   {"policeStops", stops_},
                   {"officersOut", officersOut_}};
}

void FightsRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& fights = s["fights"];
    out << "  fights: the gang hit the hero with " << fights["shotsTaken"] << " shots and " << fights["blowsTaken"]
        << " blows, " << fights["gangDown"] << " gang members down; police up to " << fights["mostStars"] << " stars, "
        << fights["policeChases"] << " cars chased the hero, " << fights["policeStops"] << " stopped by him and let "
        << fights["officersOut"] << " officers out\n";
}

}  // namespace app
