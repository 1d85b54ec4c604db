#include "missions/quests/qwest_defense_point.h"

#include "engine/time/time.h"
#include "missions/quests/game_event_manager.h"

namespace game::missions {

void QwestDefensePoint::Initialize(int waves, bool boss) {
    waveCount = 0;
    totalWaves = waves;
    delayStart = 1.5f;
    hasBoss = boss;
}

void QwestDefensePoint::EndTask() {
    if (GameEventManager* quests = GameEventManager::Instance()) quests->Event.DefenseCompleteEvent(Task);
}

void QwestDefensePoint::Update() {
    if (delayStart > 0) delayStart -= engine::Time::DeltaTime();
}

}  // namespace game::missions
