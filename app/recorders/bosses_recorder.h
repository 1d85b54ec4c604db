#pragma once

#include <vector>

#include "app/recorders/recorder.h"

namespace game::missions {
class BossManager;
}

namespace app {

// The mission bosses: how many came, the attacks they played and fired, their lowest health and
// how many died.
class BossesRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    struct Boss {
        engine::Ref<game::missions::BossManager> manager;
        bool dead = false;
    };
    std::vector<Boss> seen_;
    float lowestHealth_ = 1;
    int died_ = 0;
};

}  // namespace app
