#pragma once

#include "app/recorders/recorder.h"

namespace game::vehicles {
class AircraftGunController;
}

namespace app {

// The helicopter flights: seconds off the ground, the highest point, and the machine-gun shots and
// rockets its guns fired.
class AircraftRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int framesFlown_ = 0;
    float highest_ = 0;
    int gunShots_ = 0;
    int rockets_ = 0;
    engine::Ref<game::vehicles::AircraftGunController> guns_;  // the attached guns last frame
    int lastShots_ = 0, lastRockets_ = 0;
};

}  // namespace app
