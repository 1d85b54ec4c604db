#pragma once

#include "app/recorders/recorder.h"

namespace app {

// The two-wheelers: metres ridden on the bicycle and on the motorcycle, and how often the hero
// left one as a ragdoll (thrown off).
class TwoWheelersRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    double bicycleMetres_ = 0;
    double motorcycleMetres_ = 0;
    int ridersThrown_ = 0;
    bool riding_ = false;
    engine::Vector3 last_{0, 0, 0};
};

}  // namespace app
