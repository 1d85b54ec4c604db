#pragma once

#include <string>

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace app {

// The hero's deaths and resurrections: what killed it last and where, where it came back, the
// cost and what was paid.
class DeathsRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int deaths_ = 0;
    int resurrections_ = 0;
    int cost_ = 0;
    int paid_ = 0;
    bool costPending_ = false;
    int moneyAtResurrection_ = 0;
    std::string killedBy_;
    std::string point_;
    engine::Vector3 diedAt_{0, 0, 0};
    engine::Vector3 backAt_{0, 0, 0};
    engine::Subscription died_;
    engine::Subscription back_;
    bool joined_ = false;
};

}  // namespace app
