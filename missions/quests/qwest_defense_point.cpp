#include "missions/quests/qwest_defense_point.h"

#include "engine/time/time.h"
#include "missions/quests/game_event_manager.h"

namespace game::missions {

void QwestDefensePoint::Initialize(int waves, bool boss) {
    waveCount = 0;
    totalWaves = waves;
    delayStart = 1.5f;
    hasBoss = boss;
    StopRoutine(defense);
    defense = StartRoutine(Defense());
}

engine::Routine QwestDefensePoint::Defense() {
    co_await engine::WaitWhile([this] { return delayStart > 0; });
    while (waveCount < totalWaves) {
        co_await engine::WaitForSeconds{WaveLength};
        ++waveCount;
    }
    EndTask();
}

void QwestDefensePoint::EndTask() {
    if (GameEventManager* quests = GameEventManager::Instance()) quests->Event.DefenseCompleteEvent(Task);
}

void QwestDefensePoint::Update() {
    if (delayStart > 0) delayStart -= engine::Time::DeltaTime();
}

}  // namespace game::missions
