#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "player/movement/surface_state_pack.h"

namespace engine {
class Collider;
}

namespace game::player {

// Counts the water trigger volumes its body is inside and keeps the height of the last one
// entered (water volumes stand with their origin at the surface).
class WaterSensor : public engine::Behaviour {
public:
    static constexpr float defaultSurfaceHeight = -1000;

    using Behaviour::Behaviour;

    // One check of the surface.
    virtual void Init();
    // Forgets all water: no trigger, no height, every flag off.
    virtual void Reset();
    // The check of one physics step.
    virtual void CheckSurface();

    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    bool InWater() const { return currSurfaceStatePack.InWater; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }
    int WaterTriggersCount() const { return waterTriggersCount; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool DebugLog = false;
    engine::Ref<engine::Collider> sensorCollider;

protected:
    void Awake() override;
    void Start() override { gameIsStarted = true; }
    void OnEnable() override;
    void FixedUpdate() override { CheckSurface(); }

    // The number of the "Water" layer, looked up at creation.
    int waterLayerNumber = -1;
    float waterHeight = defaultSurfaceHeight;
    SurfaceStatePack currSurfaceStatePack;
    int waterTriggersCount = 0;
    engine::Ref<engine::Collider> lastEnteredTrigger;
    bool gameIsStarted = false;
};

}  // namespace game::player
