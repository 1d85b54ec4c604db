#pragma once

namespace game::player {

// Where a body is: above ground, above water, in water.
struct SurfaceStatePack {
    SurfaceStatePack() = default;
    SurfaceStatePack(bool aboveGround, bool aboveWater, bool inWater)
        : AboveGround(aboveGround), AboveWater(aboveWater), InWater(inWater) {}

    void SetTypePack(bool aboveGround, bool aboveWater, bool inWater) {
        AboveGround = aboveGround;
        AboveWater = aboveWater;
        InWater = inWater;
    }

    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

}  // namespace game::player
