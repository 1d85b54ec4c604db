/*
 * Counts the player's kills through an event joined at construction, and reads the overall kill
 * count and the police standing only when the summary is written.
 */
#include "app/recorders/kills_recorder.h"

#include <ostream>

#include "city/factions/factions_manager.h"
#include "engine/json/fields.h"
#include "player/world/entity_manager.h"

namespace app {

KillsRecorder::KillsRecorder() {
    // The handler captures this, and the subscription is kept as a member beside the counter it
    // raises.
    playerKill_ = game::player::EntityManager::Instance().PlayerKillEvent.Join(
        [this](game::player::HitEntity*) { ++playerKills_; });
}

void KillsRecorder::Write(const RecorderContext&, engine::Json& s) const {
    game::player::EntityManager& registry = game::player::EntityManager::Instance();
    s["kills"] = {{"total", registry.KilledCount()}, {"byPlayer", playerKills_}};
    // The standing is written as 0 when no factions manager exists, so the "crimes" section is
    // there in either case.
    float police = 0;
    if (game::city::FactionsManager::InstanceExists())
        police = game::city::FactionsManager::Instance().GetPlayerRelationsValue(game::city::Faction::Police);
    s["crimes"] = {{"policeStanding", police}};
}

void KillsRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    out << "  kills " << s["kills"]["total"] << " (" << s["kills"]["byPlayer"] << " by the player); police standing "
        << s["crimes"]["policeStanding"] << "\n";
}

}  // namespace app
