/*
 * Keeps a count of entered water volumes, from which CheckSurface derives InWater. The trigger
 * handlers change the count and the height but not the flags, so a change shows at the next check.
 * Awake has to look up the layer before triggers arrive, since both handlers compare against it.
 */
#include "player/movement/water_sensor.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace game::player {

void WaterSensor::Awake() {
    waterLayerNumber = engine::LayerMask::NameToLayer("Water");
    waterHeight = defaultSurfaceHeight;
    if (!sensorCollider) sensorCollider.Reset(GetGameObject().GetComponent<engine::Collider>());
}

void WaterSensor::OnEnable() {
    if (DebugLog && engine::Log::ShowDebugs()) engine::Log::Info("Сенсор воды проснулся.");
}

void WaterSensor::Init() {
    CheckSurface();
}

void WaterSensor::Reset() {
    lastEnteredTrigger.Reset();
    waterTriggersCount = 0;
    waterHeight = defaultSurfaceHeight;
    currSurfaceStatePack.SetTypePack(false, false, false);
}

void WaterSensor::CheckSurface() {
    currSurfaceStatePack.InWater = waterTriggersCount > 0;
}

void WaterSensor::OnTriggerEnter(engine::Collider& other) {
    // A repeated enter from the volume last entered is ignored, so it is not counted twice.
    if (other.GetGameObject().Layer() != waterLayerNumber || lastEnteredTrigger.Get() == &other) return;
    waterHeight = other.GetTransform().Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger.Reset(&other);
    if (DebugLog) {
        engine::Log::Info("Вошел в триггер: " + std::to_string(waterTriggersCount) + " " +
                          other.GetGameObject().Name());
    }
}

void WaterSensor::OnTriggerExit(engine::Collider& other) {
    if (other.GetGameObject().Layer() != waterLayerNumber) return;
    // Forgetting it lets the same volume count when entered again.
    if (lastEnteredTrigger.Get() == &other) lastEnteredTrigger.Reset();
    // An exit without a counted enter, as after Reset, must not push the count below zero.
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && engine::Log::ShowDebugs()) {
        engine::Log::Info("Вышел из триггера: " + std::to_string(waterTriggersCount));
    }
}

}  // namespace game::player
