/*
 * Follows each mission from its offer to its end by comparing the manager's state with the frame
 * before. While a mission runs, the boss's health and the wallet are tracked; when it turns
 * inactive, the outcome, the rewards and the hero's place are settled once. Write adds the stored
 * completion counts, read from the mission list at that moment, and Lines prints the whole
 * section.
 */
#include "app/recorders/missions_recorder.h"

#include <cmath>
#include <ostream>

#include "engine/json/fields.h"
#include "missions/bosses/boss_hit_entity.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/mission_config_base.h"
#include "missions/bosses/mission_manager.h"
#include "missions/bosses/mission_manager_variables.h"
#include "missions/bosses/trigger_point.h"
#include "player/body/player.h"
#include "player/progress/player_info_manager.h"

namespace app {

void MissionsRecorder::AfterFrame(RecorderContext& context) {
    using game::missions::MissionState;
    using game::player::PlayerInfoManager;
    game::missions::MissionManager* manager = game::missions::MissionManager::Instance();
    if (manager == nullptr || manager->m_Variables == nullptr) return;
    game::missions::MissionManagerVariables& shared = *manager->m_Variables;
    // Keeps one flag for each mission slot; new slots start as not triggered, so a trigger already
    // active when first seen counts as an offer.
    triggered_.resize(static_cast<size_t>(shared.Count()), false);
    for (int i = 0; i < shared.Count(); ++i) {
        const game::missions::TriggerPoint* trigger = shared[i].startPointTrigger.Get();
        const bool now = trigger != nullptr && trigger->Triggered();
        // Standing in a start point for many frames is one offer. Leaving clears the flag, so
        // coming back makes another.
        if (now && !triggered_[static_cast<size_t>(i)]) ++offered_;
        triggered_[static_cast<size_t>(i)] = now;
    }
    const game::missions::MissionConfigBase* mission = shared.m_CurrentMission.get();
    // The first active frame opens the record. The boss flag is cleared here because it still
    // holds the last mission's outcome.
    if (!running_ && !manager->MissionInactive()) {
        running_ = true;
        bossDead_ = false;
        // A mission without a config is still listed, as "?", so the list has one entry for each
        // mission started.
        accepted_.push_back(mission != nullptr ? mission->Title() : std::string("?"));
    }
    if (!running_) return;
    const game::missions::BossManager* boss = shared.m_CurrentBoss.Get();
    const game::missions::BossHitEntity* health = boss != nullptr ? boss->m_HitEntity.Get() : nullptr;
    // The last value read stays when the boss is gone, so the summary can still show it.
    if (boss != nullptr) bossHealth_ = boss->GetHpStatus();
    // The death check must come before the wallet is noted below. In the frame of the death the
    // flag is then already set, and the amounts from the frame before are kept.
    if (!bossDead_ && health != nullptr && health->Dead) {
        bossDead_ = true;
        ++bossesKilled_;
    }
    // The wallet as it stood while the boss lived: the first reward lands in the frame it dies.
    if (!bossDead_) {
        moneyAtDeath_ = PlayerInfoManager::Money();
        gemsAtDeath_ = PlayerInfoManager::Gems();
    }
    if (!manager->MissionInactive()) return;
    running_ = false;
    // With the boss dead, the gain since the last noted wallet is the reward: 500 money before the
    // death and 800 at the end add 300. A mission that ends with the boss not seen dead counts as
    // defeated.
    if (bossDead_) {
        moneyPaid_ += PlayerInfoManager::Money() - moneyAtDeath_;
        gemsPaid_ += PlayerInfoManager::Gems() - gemsAtDeath_;
    } else {
        ++defeated_;
    }
    // This is checked only in the frame the mission ends, and for defeats as well as wins. The
    // hero must be less than 3 units from the mission's exit.
    const game::player::Player* body = context.hero.Get();
    if (body != nullptr && mission != nullptr &&
        glm::distance(body->GetTransform().Position(), mission->ExitPosition().position) < 3) {
        ++backInCity_;
    }
}

void MissionsRecorder::Write(const RecorderContext&, engine::Json& s) const {
    // Starts as an object, so with no mission manager the summary holds an empty set rather than
    // null.
    engine::Json completeCounts = engine::Json::object();
    if (const game::missions::MissionManager* missions = game::missions::MissionManager::Instance();
        missions != nullptr && missions->m_Variables != nullptr) {
        for (const auto& container : missions->m_Variables->m_Missions) {
            // Counts are keyed by mission id, so two slots with the same id would leave one entry,
            // that of the later slot.
            if (container.mission != nullptr)
                completeCounts[container.mission->MissionId()] = container.mission->CompleteCount();
        }
    }
    s["missions"] = {{"offered", offered_},
                     {"accepted", accepted_},
                     {"bossesKilled", bossesKilled_},
                     {"defeated", defeated_},
                     {"moneyPaid", moneyPaid_},
                     {"gemsPaid", gemsPaid_},
                     {"backInCity", backInCity_},
                     {"bossHealth", std::round(static_cast<double>(bossHealth_) * 100) / 100},
                     {"completeCount", completeCounts}};
}

void MissionsRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& ms = s["missions"];
    out << "  missions: offered " << ms["offered"] << ", accepted " << ms["accepted"].dump() << ", "
        << ms["bossesKilled"] << " bosses killed (last boss at " << ms["bossHealth"] << " health), rewards paid "
        << ms["moneyPaid"] << " money and " << ms["gemsPaid"] << " gems, " << ms["defeated"] << " defeated, "
        << ms["backInCity"] << " back in the city; complete count " << ms["completeCount"].dump() << "\n";
}

}  // namespace app
