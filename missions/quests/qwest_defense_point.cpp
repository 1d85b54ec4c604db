/*
 * Runs a defense as a routine that sits out a start delay, counts the waves by time and then
 * reports the win to the quest manager. The routine waits on a delay that Update drains, so the
 * first wave begins only if the component keeps updating.
 */
#include "missions/quests/qwest_defense_point.h"

#include "engine/time/time.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/tasks.h"

namespace game::missions {

void QwestDefensePoint::Initialize(int waves, bool boss) {
    waveCount = 0;
    totalWaves = waves;
    delayStart = 1.5f;
    hasBoss = boss;
    // Ends an earlier run first, or two routines would raise the same waveCount and each report a
    // win.
    StopRoutine(defense);
    defense = StartRoutine(Defense());
}

engine::Routine QwestDefensePoint::Defense() {
    co_await engine::WaitWhile([this] { return delayStart > 0; });
    // Three waves take about 1.5 + 3 * 30 = 91.5 seconds; with zero waves the win follows the
    // delay directly.
    while (waveCount < totalWaves) {
        co_await engine::WaitForSeconds{WaveLength};
        ++waveCount;
    }
    // Another quest's countdown keeps every event from this one: the win is told once it is over.
    auto silenced = [this] {
        const GameEventManager* quests = GameEventManager::Instance();
        const Qwest* timed = quests != nullptr ? quests->CurrentTimeQwest : nullptr;
        // A point without a task counts as silenced by whichever timed quest is running.
        return timed != nullptr && (Task == nullptr || Task->CurrentQwest != timed);
    };
    if (silenced()) co_await engine::WaitWhile{silenced};
    EndTask();
}

void QwestDefensePoint::EndTask() {
    if (GameEventManager* quests = GameEventManager::Instance()) quests->Event.DefenseCompleteEvent(Task);
}

void QwestDefensePoint::Update() {
    if (delayStart > 0) delayStart -= engine::Time::DeltaTime();
}

}  // namespace game::missions
