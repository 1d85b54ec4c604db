/*
 * Remembers when the player last touched any area, in one value shared by all areas of the World,
 * so PlayerInArea needs no particular area.
 */
#include "city/traffic/fast_spawn_area.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace game::city {

namespace {
struct Shared {
    float lastTimeTriggerStay = 0;
};
}  // namespace

float& FastSpawnArea::lastTimeTriggerStay() {
    return engine::Instance<Shared>::Require().lastTimeTriggerStay;
}

bool FastSpawnArea::PlayerInArea() {
    const float last = lastTimeTriggerStay();
    // The test for 0 matters early on: at game time 0.5 an untouched value would otherwise read as
    // a visit 0.5 s ago.
    return last != 0 && engine::Time::ScaledTime() - last < dt;
}

void FastSpawnArea::OnTriggerStay(engine::Collider& other) {
    if (DebugLog) engine::Log::Info(other.GetGameObject().Name());
    if (!other.GetGameObject().CompareTag("Player")) return;
    if (DebugLog) engine::Log::Info("Игрок в зоне.");
    lastTimeTriggerStay() = engine::Time::ScaledTime();
}

}  // namespace game::city
