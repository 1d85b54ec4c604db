#pragma once

#include <utility>
#include <vector>

#include "app/recorders/recorder.h"

namespace game::city {
class BaseNPC;
class TrafficLight;
}  // namespace game::city
namespace game::vehicles {
class DrivableVehicle;
}

namespace app {

// The traffic: the cars it spawned (police among them) and how many at once, the cars back in
// the pool, the metres they drove, the times a moving car came to a stop, the pedestrians it
// spawned, and the traffic lights with their changes.
class TrafficRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    // A car out in the streets, from its spawn until it is back in the pool.
    struct Car {
        engine::Ref<game::vehicles::DrivableVehicle> body;
        engine::Vector3 last{0, 0, 0};
        bool moving = false;
    };
    // In the order they came out.
    std::vector<Car> out_;
    int spawned_ = 0;
    int police_ = 0;
    int mostAtOnce_ = 0;
    int returned_ = 0;
    int stops_ = 0;
    double metresDriven_ = 0;
    int pedestriansSpawned_ = 0;
    std::vector<engine::Ref<game::city::BaseNPC>> pedestrians_;
    // The lights of the first city, each with its colour last frame.
    std::vector<std::pair<engine::Ref<game::city::TrafficLight>, int>> lights_;
    int lightChanges_ = 0;
    bool lightsFound_ = false;
};

}  // namespace app
