#pragma once

#include <vector>

#include "app/recorders/pool_copies.h"
#include "app/recorders/recorder.h"

namespace game::vehicles {
class GarageSensor;
class PoliceSiren;
}  // namespace game::vehicles

namespace app {

// The tank and the vehicles' accessories: the metres the hero drove a tank, the shells its cannon
// fired and how far the turret turned from the hull; how often the police sirens went on and off;
// the garage bay's vehicles and the seconds someone on foot stood in it.
class AccessoriesRecorder final : public Recorder {
public:
    AccessoriesRecorder();

    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    bool inTank_ = false;
    double tankMetres_ = 0;
    engine::Vector3 tankLast_{0, 0, 0};
    int shells_ = 0;
    float turretTurn_ = 0;
    int cannonLoaded_ = -1;
    // The sirens of every police car made (they come only out of the pools), looked for once a
    // second.
    std::vector<engine::Ref<game::vehicles::PoliceSiren>> sirens_;
    PoolCopies policeCars_;
    int search_ = 0;
    engine::Ref<game::vehicles::GarageSensor> bay_;
    int bayVehiclesMost_ = 0;
    int bayOccupiedFrames_ = 0;
};

}  // namespace app
