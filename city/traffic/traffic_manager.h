#pragma once

#include "engine/core/behaviour.h"

namespace game::city {

// The traffic director of the city. (So far: how many pedestrians and vehicles it keeps
// around the player, written by the quality settings.)
class TrafficManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
    ~TrafficManager() override {
        if (instance == this) instance = nullptr;
    }

    // The live traffic director, or null.
    static TrafficManager* Instance() { return instance; }

    int MaxCountPedestrians = 8;
    int MaxCountVehicles = 10;

protected:
    void Awake() override { instance = this; }

private:
    static inline TrafficManager* instance = nullptr;
};

}  // namespace game::city
