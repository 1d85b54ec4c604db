#pragma once

#include <string>

namespace engine {
class Transform;
}

namespace game::missions {

class BaseTask;
class Qwest;

// A quest's own life cycle, run by the quest event manager and the tasks.

// Starts the quest from its first task: start dialog, tasks' Init, countdown of a timed quest.
void InitQwest(Qwest& qwest);
// The only way a quest advances: finishes the current task, then starts task, or completes the
// quest with its reward when task is null.
void MoveToTask(Qwest& qwest, BaseTask* task);
// The current task's target, or null.
engine::Transform* GetQwestTarget(const Qwest& qwest);
// Title and the current task's status.
std::string GetQwestStatus(const Qwest& qwest);
// Starts a dialog text unless it is too short to be one.
void StartSelectedDialog(const std::string& text);
// Asks the ad mediation for an interstitial at the quest placement.
void RequestQwestInterstitial();

}  // namespace game::missions
