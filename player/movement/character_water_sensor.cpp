/*
 * Compares the water height with the entity's position at a slow, fixed rate, and from that drives
 * both drowning and the splash. Awake has to run before the first FixedUpdate because it creates
 * the timer, and until Init supplies an entity the slow check does nothing.
 */
#include "player/movement/character_water_sensor.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "player/body/hit_entity.h"

namespace game::player {

CharacterWaterSensor::CharacterWaterSensor(engine::GameObject& owner) : WaterSensor(owner) {}

void CharacterWaterSensor::Awake() {
    WaterSensor::Awake();
    if (engine::ParticleSystem* splash = WaterEffect.Get()) splash->emission.enabled = false;
    slowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { SlowUpdate(); }, slowUpdateTime);
}

void CharacterWaterSensor::Init(HitEntity* entity) {
    WaterSensor::Init();
    currentHitEntity.Reset(entity);
}

void CharacterWaterSensor::FixedUpdate() {
    WaterSensor::FixedUpdate();
    slowUpdateProc->ProceedOnFixedUpdate();
}

void CharacterWaterSensor::SlowUpdate() {
    HitEntity* entity = currentHitEntity.Get();
    if (entity == nullptr) return;
    const float y = entity->GetTransform().Position().y;
    // With the entity at height 10 and a depth of 1.6, drowning starts at a water height of 11.6,
    // while the splash already shows from 10.2.
    if (waterHeight >= y + DepthForDrowning) {
        entity->Drowning(waterHeight - DepthForDrowning, 1);
    } else {
        entity->IsInWater = false;
    }
    if (engine::ParticleSystem* splash = WaterEffect.Get()) {
        const bool show = waterHeight >= y + 0.2f;
        splash->emission.enabled = show;
        if (show) {
            const engine::Vector3 at = GetTransform().Position();
            // The splash follows the sensor sideways but stays at the surface height.
            splash->GetTransform().SetPosition({at.x, waterHeight, at.z});
        }
    }
}

}  // namespace game::player
