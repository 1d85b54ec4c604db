#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "vehicles/body/drivable_vehicle.h"

namespace game::vehicles {

class BikeTrigger;

// The motorcycle kind of drivable vehicle: it stands upright while ridden (and after a normal
// get-off), throws the player on hard contacts through its riding model, and knocks its NPC
// rider off when he is shot or the bike is rammed. Its seated dummy rider is the vehicle's
// DummyDriver.
class DrivableMotorcycle : public DrivableVehicle {
public:
    static constexpr float DamageForDropMultipler = 0.003f;
    // A signed closing speed above this along the contact knocks an NPC rider off.
    static constexpr float NpcDropSpeed = 5;

    using DrivableVehicle::DrivableVehicle;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool HasExitAnimation() const override { return true; }
    bool HasEnterAnimation() const override { return true; }
    bool IsControlsPlayerAnimations() const override { return false; }
    void ApplyStabilization(float force) override {}
    // The NPC rider falls off, pushed away from the attacker.
    void OnDriverStatusDamageEvent(float damage, player::HitEntity* owner) override;
    // The common seating, and the rider's damage knocks him off.
    void SetDummyDriver(vehicles::DummyDriver* driver) override;
    // The status, the paint and the centre of mass; none of the common set-up.
    void Init() override;
    // Any speed will do, but not deep in water.
    bool IsAbleToEnter() override;
    // The roll frozen while ridden, every rotation free otherwise.
    void ConstraintsSetup(bool isIn) override;
    void Drive(player::Player& driver) override;
    // AI riders: the bike rolls a little toward the steer.
    void SteerStabilization(float steer) override;
    // The common get-out and the rider sensor off; the roll stays frozen.
    void GetOut() override;
    void StopVehicle() override;
    // The common handler, then the player's and the NPC rider's fall-off rules.
    void OnContact(const engine::Collision& collision) override;
    // Entry 0 to the left, else entry 1.
    engine::Vector3 GetExitPosition(bool toLeft) override;
    // Two side rays at half the height: both sides blocked means out upwards.
    bool IsDoorBlockedOffset(int32_t layerMask, engine::Transform* driver, engine::Vector3& offset,
                             bool horizontalCheckOnly) override;

    engine::Ref<vehicles::BikeTrigger> BikeTrigger;

private:
    // Every rotation free and the inertia recomputed, as after a fall.
    void FreeRotation();

    engine::Subscription driverDamage;
};

}  // namespace game::vehicles
