/*
 * Rolls for a spontaneous quest whenever a countdown runs out. Start copies the chance and the
 * interval once, so later changes to the source component do not reach a running timer.
 */
#include "missions/quests/quest_timer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/spontaneous_quest_attempt.h"
#include "missions/quests/start_spontaious_quest.h"

namespace game::missions {

void questTimer::Start() {
    if (!StartSpontaiousQuest::InstanceExists()) {
        engine::Log::Error("StartSpontaiousQuest is not initialized");
        SetEnabled(false);
        return;
    }
    const StartSpontaiousQuest& spontaneous = StartSpontaiousQuest::Instance();
    probability = spontaneous.probability;
    timeBeforQuestRun = spontaneous.timeBeforQuestRun;
    timerTime = timeBeforQuestRun;
}

void questTimer::Update() {
    timerTime -= engine::Time::DeltaTime();
    if (timerTime >= 0) return;
    // Re-armed before the checks, so a lost roll or a running timed quest costs a whole further
    // interval.
    timerTime = timeBeforQuestRun;
    // With a probability of 0.25, a roll of 0.3 ends this try and a roll of 0.2 goes on.
    if (engine::World::Current().random.Value() > probability) return;
    GameEventManager* quests = GameEventManager::Instance();
    if (quests == nullptr || quests->TimeQwestActive()) return;
    if (StartSpontaiousQuestMethod(*quests)) engine::Destroy(&GetGameObject());
}

}  // namespace game::missions
