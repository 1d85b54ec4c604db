/*
 * Tries to start the quests named after the chosen spontaneous branch, with freshly drawn rewards.
 * A running mission postpones the attempt; otherwise it is finished, even if no quest qualifies.
 */
#include "missions/quests/spontaneous_quest_attempt.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "missions/bosses/mission_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_profile.h"
#include "missions/quests/start_spontaious_quest.h"

namespace game::missions {

bool StartSpontaiousQuestMethod(GameEventManager& quests) {
    if (const MissionManager* missions = quests.MissionManager.Get();
        missions != nullptr && !missions->MissionInactive()) {
        return false;
    }
    if (!StartSpontaiousQuest::InstanceExists()) {
        engine::Log::Error("StartSpontaiousQuest is not initialized");
        return true;
    }
    StartSpontaiousQuest& spontaneous = StartSpontaiousQuest::Instance();
    // The draw must come before the branch is read, since RandomiseTheRewards clears the branch
    // when an offer has no item left to give.
    spontaneous.RandomiseTheRewards();
    const engine::GameObject* branch = spontaneous.spontaneousQuestBranche.Get();
    if (branch == nullptr) return true;
    const std::map<std::string, bool> completed = QwestProfile::QwestStatus();
    auto listed = [](const std::vector<Qwest*>& list, const Qwest* qwest) {
        return std::find(list.begin(), list.end(), qwest) != list.end();
    };
    for (const auto& qwest : quests.allQwests) {
        // Having an entry in the status map is what rules a quest out; the stored bool is not
        // looked at.
        if (qwest->Name != branch->Name() || completed.count(qwest->Name) > 0) continue;
        // A branch quest the player already started at its start point must not run twice.
        if (listed(quests.ActiveQwests, qwest.get())) continue;
        // The quest is put on the available list before StartQwest, and the check keeps it from
        // being listed twice.
        if (!listed(quests.availableQwests, qwest.get())) quests.availableQwests.push_back(qwest.get());
        quests.StartQwest(qwest.get());
    }
    return true;
}

}  // namespace game::missions
