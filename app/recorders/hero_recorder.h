#pragma once

#include "app/recorders/recorder.h"
#include "engine/core/event.h"

namespace app {

// The hero on foot: metres run and walked on the ground, jumps, seconds in the water and where it
// stopped. It finds the hero's body for the recorders after it (RecorderContext::hero).
class HeroRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    double distanceOnFoot_ = 0;
    int jumps_ = 0;
    int swimFrames_ = 0;
    engine::Vector3 last_{0, 0, 0};
    engine::Subscription jump_;
};

}  // namespace app
