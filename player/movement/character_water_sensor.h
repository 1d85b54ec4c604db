#pragma once

#include <memory>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/ref.h"
#include "player/movement/water_sensor.h"

namespace engine {
class ParticleSystem;
}

namespace game::player {

class HitEntity;

// The water sensor of NPC bodies and ragdolls: every quarter second it drowns its entity when
// it is deep enough under the surface, and shows a splash at the surface.
class CharacterWaterSensor : public WaterSensor {
public:
    static constexpr float slowUpdateTime = 0.25f;

    explicit CharacterWaterSensor(engine::GameObject& owner);

    using WaterSensor::Init;
    // The base set-up, then the entity that can drown.
    void Init(HitEntity* entity);

    engine::Ref<engine::ParticleSystem> WaterEffect;
    float DepthForDrowning = 1.6f;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SlowUpdate();

    engine::Ref<HitEntity> currentHitEntity;
    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::player
