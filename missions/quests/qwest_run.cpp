/*
 * Carries a quest from its start to its reward. InitQwest prepares the tasks and starts the first
 * one; each MoveToTask then finishes the current task and starts the given one, or with null
 * closes the quest. Progress is held in currentTask alone, which the target and status queries
 * read.
 */
#include "missions/quests/qwest_run.h"

#include "ads/mediation/ads_helper.h"
#include "interface/dialogs/dialog_manager.h"
#include "interface/log/in_game_log_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_timer_manager.h"

namespace game::missions {

namespace {
void Log(interface::MessageType type, const std::string& text) {
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull())
        log->RegisterNewMessage(type, text);
}
}  // namespace

void StartSelectedDialog(const std::string& text) {
    // A text of exactly MinCharDialogLength is still refused. The size is in bytes, not letters.
    if (text.empty() || static_cast<int32_t>(text.size()) <= Qwest::MinCharDialogLength) return;
    if (interface::DialogManager* dialogs = interface::DialogManager::Instance()) dialogs->StartDialog(text);
}

void RequestQwestInterstitial() {
    if (ads::AdsHelper* adsHelper = ads::AdsHelper::Instance()) {
        adsHelper->showFull(false, 99, false, false, "qwest", false, true, nullptr, true);
    }
}

void InitQwest(Qwest& qwest) {
    StartSelectedDialog(qwest.StartDialog);
    // The whole list gets its Init before any TaskStart, so a starting task can rely on the others
    // being bound to the quest.
    for (const auto& task : qwest.TasksList) task->Init(&qwest);
    if (qwest.IsTimeQwest()) {
        if (QwestTimerManager* timer = QwestTimerManager::Instance()) timer->StartCountdown(qwest.TimerValue, &qwest);
    }
    Log(interface::MessageType::QuestStart, qwest.QwestTitle);
    // An empty list leaves no current task, and the quest then waits for a MoveToTask call.
    qwest.currentTask = qwest.TasksList.empty() ? nullptr : qwest.TasksList.front().get();
    if (qwest.currentTask != nullptr) qwest.currentTask->TaskStart();
}

void MoveToTask(Qwest& qwest, BaseTask* task) {
    // Cleared first, so that a finished task is never finished again (by a fail of the quest).
    BaseTask* finished = qwest.currentTask;
    qwest.currentTask = nullptr;
    if (finished != nullptr) finished->Finished();
    if (task != nullptr) {
        // Set before TaskStart, so code run from there already sees the new task as the current
        // one.
        qwest.currentTask = task;
        if (qwest.IsTimeQwest() && task->AdditionalTimer > 0) {
            if (QwestTimerManager* timer = QwestTimerManager::Instance())
                timer->AddAdditionalTime(task->AdditionalTimer);
            // The log shows whole units with the fraction cut off: 12.7 appears as 12.
            Log(interface::MessageType::AddQuestTime, std::to_string(static_cast<int>(task->AdditionalTimer)));
        }
        task->TaskStart();
        if (GameEventManager* quests = GameEventManager::Instance()) quests->RefreshQwestArrow();
    } else {
        StartSelectedDialog(qwest.EndDialog);
        Log(interface::MessageType::QuestFinished, qwest.QwestTitle);
        if (qwest.IsTimeQwest()) {
            if (QwestTimerManager* timer = QwestTimerManager::Instance()) timer->EndCountdown();
        }
        qwest.Rewards.GiveReward();
        if (GameEventManager* quests = GameEventManager::Instance()) quests->QwestResolved(&qwest);
    }
    // Reached on both paths, so the request follows a change of task as well as the end of the
    // quest.
    RequestQwestInterstitial();
}

engine::Transform* GetQwestTarget(const Qwest& qwest) {
    return qwest.currentTask != nullptr ? qwest.currentTask->TaskTarget() : nullptr;
}

std::string GetQwestStatus(const Qwest& qwest) {
    // With no current task the text ends after the colon and space.
    return qwest.QwestTitle + ": " + (qwest.currentTask != nullptr ? qwest.currentTask->TaskStatus() : std::string());
}

}  // namespace game::missions
