/*
 * Takes the raised stats, the points left and the hero's greatest health once, when Write is
 * called, and keeps no state between frames. Lines also reads "weaponChoice" and "ads", which this
 * class does not write, so those parts must be in the summary before the text is made.
 */
#include "app/recorders/upgrades_recorder.h"

#include <cmath>
#include <ostream>

#include "engine/json/fields.h"
#include "player/body/player.h"
#include "player/progress/player_info_manager.h"
#include "player/progress/stats_list.h"
#include "player/progress/stats_manager.h"

namespace app {

void UpgradesRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    using game::player::PlayerInfoManager;
    engine::Json raised = engine::Json::object();
    for (const auto& [stat, name] : game::player::kStatsListNames) {
        if (stat == game::player::StatsList::none) continue;
        // A stat at level 0 is left out, so "levels" is an empty object when nothing was raised.
        if (const int level = game::player::StatsManager::GetStat(stat); level > 0) raised[name] = level;
    }
    const PlayerInfoManager* live = PlayerInfoManager::Instance();
    const game::player::Player* body = context.hero.Get();
    // Without a live manager or a hero the figures are 0, so a 0 can also mean that there was
    // nobody to ask.
    s["upgrades"] = {{"points", live != nullptr ? live->GetInfoValue(game::player::PlayerInfoType::UpgradePoints) : 0},
                     {"levels", raised},
                     {"heroHealthMax", body != nullptr ? std::round(body->Health.Max) : 0.0}};
}

void UpgradesRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& u = s["upgrades"];
    out << "  upgrades: " << u["levels"].dump() << ", points left " << u["points"] << "; weapon choice opened "
        << s["weaponChoice"]["openings"] << " times, slot " << s["weaponChoice"]["slotInHand"]
        << " in hand; interstitials asked " << s["ads"]["interstitials"].dump() << "\n";
}

}  // namespace app
