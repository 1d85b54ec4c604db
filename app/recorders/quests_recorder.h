#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/recorders/recorder.h"

namespace game::missions {
class BaseTask;
class GameEventManager;
class Qwest;
}  // namespace game::missions

namespace app {

// The quests: how many wait at their start points once the city is up, those started, the tasks
// done, those completed with the money and experience they paid, and those failed.
class QuestsRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    // A quest being followed: its task last frame, and its name, read while the quest lives.
    struct Followed {
        const game::missions::BaseTask* task = nullptr;
        std::string name;
    };

    bool counted_ = false;
    int waiting_ = 0;
    std::vector<std::string> started_;
    std::vector<std::string> completed_;
    int tasksDone_ = 0;
    int failed_ = 0;
    int64_t moneyPaid_ = 0;
    int64_t experiencePaid_ = 0;
    // The quests of followedHub_ only: each city's quest hub owns its quests.
    std::map<const game::missions::Qwest*, Followed> current_;
    engine::Ref<const game::missions::GameEventManager> followedHub_;
    int64_t money_ = 0, experience_ = 0;  // the wallet last frame
};

}  // namespace app
