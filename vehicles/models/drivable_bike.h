#pragma once

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

class BikeTrigger;

// The bicycle kind of drivable vehicle: it carries its own rider rig and animator, which the
// rider's bones follow while riding, and a rider sensor. Its contacts never damage it: they
// only decide whether the rider falls off.
class DrivableBike : public DrivableVehicle {
public:
    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    bool HasExitAnimation() const override { return false; }
    bool HasEnterAnimation() const override { return false; }
    bool IsControlsPlayerAnimations() const override { return true; }
    // A bicycle needs no pool set-up: no paint, no water sensor, no brain check.
    void Init() override {}
    // The common drive, then the rider sensor on.
    void Drive(player::Player& driver) override;
    // The common get-out, then the rider sensor off.
    void GetOut() override;
    // Only the fall-off test of the riding model.
    void OnContact(const engine::Collision& collision) override;

    // The bike's animator component, looked up on each call.
    engine::Animator* animator() const { return GetGameObject().GetComponent<engine::Animator>(); }

    // The rider rig the seated rider's bones follow.
    engine::Ref<engine::Transform> metarig;
    engine::Ref<vehicles::BikeTrigger> BikeTrigger;
};

}  // namespace game::vehicles
