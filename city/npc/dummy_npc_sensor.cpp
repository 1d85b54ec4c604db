/*
 * A trigger contact refills the countdown to BlockTime, and Update drains it by frame time.
 */
#include "city/npc/dummy_npc_sensor.h"

#include "engine/time/time.h"

namespace game::city {

void DummyNPCSensor::OnTriggerStay(engine::Collider&) {
    counter = BlockTime;
}

void DummyNPCSensor::Update() {
    if (counter > 0) counter -= engine::Time::DeltaTime();
}

}  // namespace game::city
