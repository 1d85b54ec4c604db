#include "app/recorders/fights_recorder.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/physics/rigidbody.h"
#include "player/body/player.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/drivers/autopilot.h"

namespace app {

void FightsRecorder::AfterFrame(RecorderContext& context) {
    if (game::player::Player* body = context.hero.Get(); body != nullptr && hurtOf_.Get() != body) {
        hurtOf_.Reset(body);
        hurt_ = body->DamageEvent.Join([this, body](float, game::player::HitEntity* owner) {
            if (owner == nullptr || owner->Faction != game::city::Faction::Gang) return;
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
        auto* pilot =
            car != nullptr ? car->GetGameObject().GetComponentInChildren<game::vehicles::Autopilot>(true) : nullptr;
        if (pilot == nullptr) continue;
        auto known =
            std::find_if(pilots_.begin(), pilots_.end(), [pilot](const Pilot& p) { return p.pilot.Get() == pilot; });
        if (known == pilots_.end()) {
            pilots_.push_back({engine::Ref<game::vehicles::Autopilot>(pilot)});
            known = std::prev(pilots_.end());
        }
        const engine::Rigidbody* chased = pilot->target.Get();
        const bool chasing = pilot->isWorking && hero != nullptr && chased != nullptr &&
                             chased->GetGameObject().GetComponentInParent<game::player::Player>() == hero;
        if (chasing && !known->chasing) ++chases_;
        known->chasing = chasing;
        if (pilot->DriverExit && !known->stopped) ++stops_;
        known->stopped = pilot->DriverExit;
        const bool officer = pilot->DriverExit && pilot->instanceDriver;
        if (officer && !known->officer) ++officersOut_;
        known->officer = officer;
    }
    // Gang members who came out to fight, counted once each as they go down.
    if (context.frames % 10 != 0) return;
    context.world.ForEachObject([&](engine::GameObject& g) {
        auto* status = g.GetComponent<game::city::HumanoidStatusNPC>();
        if (status == nullptr || status->Faction != game::city::Faction::Gang || !g.ActiveInHierarchy()) return;
        if (status->IsDead()) return;
        const bool seen =
            std::any_of(gang_.begin(), gang_.end(), [status](const auto& r) { return r.Get() == status; });
        if (!seen) gang_.emplace_back(status);
    });
    std::erase_if(gang_, [this](const engine::Ref<game::player::HitEntity>& r) {
        const game::player::HitEntity* status = r.Get();
        if (status != nullptr && !status->IsDead() && status->GetGameObject().ActiveInHierarchy()) return false;
        if (status != nullptr && status->IsDead()) ++gangDown_;
        return true;
    });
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
