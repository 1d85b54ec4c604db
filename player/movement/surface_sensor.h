#pragma once

#include <array>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/physics_types.h"
#include "player/movement/water_sensor.h"

namespace game::player {

// The water sensor with a ray straight down that finds the ground and the water surface below:
// the highest of each among the first hits.
class SurfaceSensor : public WaterSensor {
public:
    static constexpr int MaxHits = 10;

    using WaterSensor::WaterSensor;

    void CheckSurface() override;

    float CurrGroundSurfaceHeight() const { return groundHeight; }
    const SurfaceStatePack& CurrSurfaceStatePack() const { return currSurfaceStatePack; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool value) { currSurfaceStatePack.AboveGround = value; }
    // The hits of the last check, nearest first.
    const std::vector<engine::RaycastHit>& SurfaceRaycastHits() const { return surfaceRaycastHits; }

    int32_t SurfaceLayerMask = -1;
    engine::Vector3 TransformPositionOffset{0, 0, 0};
    float CheckingRayLenght = 3;

protected:
    void Awake() override;

    std::vector<engine::RaycastHit> surfaceRaycastHits;
    std::array<engine::RaycastHit, MaxHits> currentHits{};
    float groundHeight = defaultSurfaceHeight;
};

}  // namespace game::player
