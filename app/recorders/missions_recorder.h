#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/recorders/recorder.h"

namespace app {

// The missions: offers made at the start points, the missions accepted, bosses killed, the money
// and gems their rewards paid, defeats, whether the hero stood back at the mission's exit in the
// city when it ended, the last boss's health, and each mission's stored completion count.
class MissionsRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int offered_ = 0;
    std::vector<std::string> accepted_;
    int bossesKilled_ = 0;
    int defeated_ = 0;
    int64_t moneyPaid_ = 0, gemsPaid_ = 0;
    int backInCity_ = 0;
    float bossHealth_ = -1;  // the last boss's health status while it was seen
    bool running_ = false, bossDead_ = false;
    int64_t moneyAtDeath_ = 0, gemsAtDeath_ = 0;
    std::vector<bool> triggered_;  // each start trigger last frame
};

}  // namespace app
