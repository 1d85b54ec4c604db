/*
 * Follows the active quests by comparing the quest hub's list with the one kept from last frame. A
 * new entry is a start, a changed task is a task done, and a missing entry is settled as completed
 * or failed by whether its name is in the stored status. What a quest paid is read from the
 * wallet's change since last frame.
 */
#include "app/recorders/quests_recorder.h"

#include <algorithm>
#include <ostream>

#include "engine/json/fields.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_profile.h"
#include "player/progress/player_info_manager.h"

namespace app {

void QuestsRecorder::AfterFrame(RecorderContext&) {
    using game::player::PlayerInfoManager;
    const int64_t money = PlayerInfoManager::Money();
    const int64_t experience = PlayerInfoManager::Experience();
    game::missions::GameEventManager* hub = game::missions::GameEventManager::Instance();
    // Gone from the active list: completed when its name is stored, else failed. The stored
    // status is read only then, not every frame.
    auto settle = [&](const std::string& name) {
        if (game::missions::QwestProfile::QwestStatus().count(name) > 0) {
            ++tasksDone_;
            completed_.push_back(name);
            // With 500 money last frame and 650 now, 150 is added. A quest is settled at the
            // earliest one frame after it was first seen, so money_ and experience_ have been
            // filled by then.
            moneyPaid_ += money - money_;
            experiencePaid_ += experience - experience_;
        } else {
            ++failed_;
        }
    };
    // The hub went with its city (or another took its place): its quests are gone too.
    if (followedHub_.Get() != hub) {
        // The quests may be destroyed by now, so only the names kept in current_ are used.
        for (const auto& [quest, followed] : current_) settle(followed.name);
        current_.clear();
        followedHub_.Reset(hub);
    }
    if (hub != nullptr) {
        // Counted on the first frame with a hub and not again, so a later hub leaves the number as
        // it is.
        if (!counted_) {
            counted_ = true;
            waiting_ = static_cast<int>(hub->availableQwests.size());
        }
        for (const game::missions::Qwest* quest : hub->ActiveQwests) {
            if (quest == nullptr) continue;
            auto known = current_.find(quest);
            if (known == current_.end()) {
                started_.push_back(quest->Name);
                current_[quest] = {quest->currentTask, quest->Name};
            } else if (known->second.task != quest->currentTask) {
                // The last task has no successor to change to, so settle counts it: a completed
                // quest of three tasks gives two changes here and one there.
                ++tasksDone_;
                known->second.task = quest->currentTask;
            }
        }
        for (auto it = current_.begin(); it != current_.end();) {
            // The key is only compared with the list and not read through, since a quest that left
            // the list may no longer exist.
            if (std::find(hub->ActiveQwests.begin(), hub->ActiveQwests.end(), it->first) != hub->ActiveQwests.end()) {
                ++it;
                continue;
            }
            settle(it->second.name);
            it = current_.erase(it);
        }
    }
    // Must stay at the end: settle needs last frame's values to work out the payment.
    money_ = money;
    experience_ = experience;
}

void QuestsRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["quests"] = {
        {"waiting", waiting_}, {"started", started_},     {"tasksDone", tasksDone_},          {"completed", completed_},
        {"failed", failed_},   {"moneyPaid", moneyPaid_}, {"experiencePaid", experiencePaid_}};
}

void QuestsRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& q = s["quests"];
    out << "  quests: " << q["waiting"] << " waiting at their start points; started " << q["started"].dump() << ", "
        << q["tasksDone"] << " tasks done, completed " << q["completed"].dump() << " (paid " << q["moneyPaid"]
        << " money and " << q["experiencePaid"] << " experience), " << q["failed"] << " failed\n";
}

}  // namespace app
