#pragma once

#include <string>

#include "app/recorders/recorder.h"

namespace app {

// The invasion: the spawn director's state and level, how long the invasion played, what it
// placed over the run (bosses refused for their distance apart), the most enemies and allies
// registered at once, and how far its bosses came down. A later city's extra mission has its own
// director: what that one placed is kept apart, so the free play's figures stay.
class InvasionRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    // What a director placed.
    struct Placed {
        int enemies = 0;
        int bosses = 0;
        int allies = 0;
        int refusedBosses = 0;
    };

    bool present_ = false;
    std::string state_ = "none";
    int level_ = 0;
    float seconds_ = 0;
    Placed placed_;
    int mostEnemies_ = 0;
    int mostAllies_ = 0;
    int bossesAlive_ = 0;
    float bossLowestHealth_ = 1;  // the lowest share of health an invasion boss came down to
    Placed missionPlaced_;
    int mostMissionEnemies_ = 0;
};

}  // namespace app
