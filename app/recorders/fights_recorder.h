#pragma once

#include <vector>

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace game::player {
class HitEntity;
class Player;
}  // namespace game::player
namespace game::vehicles {
class Autopilot;
}

namespace app {

// The street fights: the hero's hurts from gang members (shots and blows), gang members down, and
// the police: the most stars, the police cars that took up the chase, those that stopped by the
// hero and the officers they let out.
class FightsRecorder final : public Recorder {
public:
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

    int shotsTaken_ = 0;
    int blowsTaken_ = 0;
    int gangDown_ = 0;
    int mostStars_ = 0;
    int chases_ = 0;
    int stops_ = 0;
    int officersOut_ = 0;
    std::vector<Pilot> pilots_;
    std::vector<engine::Ref<game::player::HitEntity>> gang_;  // seen alive
    // The hero whose hurts are followed.
    engine::Ref<game::player::Player> hurtOf_;
    engine::Subscription hurt_;
};

}  // namespace app
