#pragma once

#include "app/recorders/recorder.h"

namespace app {

// How the hero moved besides walking: vehicle entries and exits with the time inside and the
// metres driven, the highest gear, the hits the driven vehicle took with its health and smoke,
// vaults, wall climbs with their highest point, super flights, glides and rope shots.
class MovesRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    int vehicleEntries_ = 0;
    int vehicleExits_ = 0;
    int framesInVehicle_ = 0;
    double metresDriven_ = 0;
    engine::Vector3 vehicleLast_{0, 0, 0};
    int highestGear_ = 0;
    int carHits_ = 0;
    float carHealth_ = -1;
    float carHealthMax_ = 0;
    int carSmoke_ = 0;
    int vaults_ = 0;
    int wallClimbs_ = 0;
    float highestClimb_ = 0;
    int flights_ = 0;
    int framesFlying_ = 0;
    int glides_ = 0;
    int framesGliding_ = 0;
    int ropeShots_ = 0;
    // What the hero was doing last frame.
    bool inVehicle_ = false, vaulting_ = false, climbing_ = false, flying_ = false, gliding_ = false, roping_ = false;
};

}  // namespace app
