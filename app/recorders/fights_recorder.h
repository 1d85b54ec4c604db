#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace engine {
class Transform;
}
namespace game::player {
class HitEntity;
class Player;
}  // namespace game::player
namespace game::vehicles {
class Autopilot;
class DrivableVehicle;
}  // namespace game::vehicles

namespace app {

// The street fights: the hero's hurts from gang members (shots and blows), gang members down
// (each one's death, whoever dealt it), and the police: the most stars, the police cars that took
// up the chase, those that stopped by the hero and the officers they let out.
class FightsRecorder final : public Recorder {
public:
    FightsRecorder();

    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    struct Pilot {
        engine::Ref<game::vehicles::Autopilot> pilot;
        bool chasing = false;
        bool stopped = false;
        bool officer = false;
    };
    // A traffic car's autopilot (a police car's driver), as last looked up. The traffic puts a
    // driver in as a direct child of the car and takes it out with its pool, so the lookup is made
    // again only when the car's direct children change (their count or the last one) or the
    // autopilot found left the car.
    struct PilotOf {
        bool found = false;
        engine::Ref<game::vehicles::Autopilot> pilot;
        int children = 0;
        engine::Ref<engine::Transform> lastChild;
    };
    game::vehicles::Autopilot* PilotOfCar(game::vehicles::DrivableVehicle& car);

    int shotsTaken_ = 0;
    int blowsTaken_ = 0;
    int gangDown_ = 0;
    int mostStars_ = 0;
    int chases_ = 0;
    int stops_ = 0;
    int officersOut_ = 0;
    std::vector<Pilot> pilots_;
    // By the car's handle.
    std::map<uint64_t, PilotOf> pilotOfCar_;
    // The hero whose hurts are followed.
    engine::Ref<game::player::Player> hurtOf_;
    engine::Subscription hurt_;
    engine::Subscription death_;
};

}  // namespace app
