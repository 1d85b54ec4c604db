/*
 * Keeps a motorcycle upright while it is ridden and lets it topple once its rider falls. Drive
 * freezes the roll through ConstraintsSetup; FreeRotation undoes that on a fall, on the bike's
 * return to the pools, and when an NPC rider is returned while no controller is attached.
 * SetDummyDriver subscribes to the rider's damage, so a hit reaches OnDriverStatusDamageEvent,
 * while OnContact handles crashes for both the player and the NPC rider. Both NPC paths end in
 * DropRagdoll followed by FreeRotation.
 */
#include "vehicles/models/drivable_motorcycle.h"

#include "city/npc/driver_status.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/bike_trigger.h"
#include "vehicles/models/motorcycle_controller.h"
#include "vehicles/models/two_wheeler_roll.h"

namespace game::vehicles {

void DrivableMotorcycle::Init() {
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true, true);
    ChangeColor(m_Renderers);
    if (core::PoolManager* pools = core::PoolManager::Instance()) {
        // Runs as the bike goes back to the pools, so a roll frozen during one ride isn't carried
        // into the next use.
        engine::Ref<DrivableMotorcycle> self(this);
        pools->AddBeforeReturnEvent(this, core::PoolEvent([self](engine::GameObject&) {
                                        if (DrivableMotorcycle* bike = self.Get()) bike->FreeRotation();
                                    }));
    }
    engine::Rigidbody* body = MainRigidbody();
    // The centre of mass is applied with no constraint in force, then the saved set is put back,
    // so Init leaves the constraints as it found them.
    const uint32_t kept = body != nullptr ? body->Constraints() : 0;
    if (body != nullptr) body->SetConstraints(engine::RigidbodyConstraints::None);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    if (body != nullptr) body->SetConstraints(kept);
}

void DrivableMotorcycle::FreeRotation() {
    CalculateInertiaTensor();
    // Clears the rotation bits alone; any frozen position axis stays frozen.
    if (engine::Rigidbody* body = MainRigidbody())
        body->SetConstraints(body->Constraints() &
                             ~static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotation));
}

bool DrivableMotorcycle::IsAbleToEnter() {
    return !DeepInWater;
}

void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    engine::Rigidbody* body = MainRigidbody();
    if (body == nullptr) return;
    if (isIn) {
        body->SetConstraints(WithOnlyRollFrozen(body->Constraints(), body->GetTransform()));
    } else {
        body->SetConstraints(body->Constraints() &
                             ~static_cast<uint32_t>(engine::RigidbodyConstraints::FreezeRotation));
    }
}

void DrivableMotorcycle::Drive(player::Player& driver) {
    DrivableVehicle::Drive(driver);
    // Applied again for the ride, before the roll is frozen just below.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ConstraintsSetup(true);
    if (vehicles::BikeTrigger* sensor = BikeTrigger.Get()) {
        sensor->SetEnabled(true);
        sensor->Init();
    }
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    if (vehicles::BikeTrigger* sensor = BikeTrigger.Get()) sensor->SetEnabled(false);
}

// Eases the roll toward minus half the steer and keeps pitch and yaw. With a steer of 20 the
// target is -10; a frame of 0.02 s covers 0.3 of the way, so an upright bike rolls to -3. From a
// frame of 1/15 s up, the clamp puts it straight on the target.
void DrivableMotorcycle::SteerStabilization(float steer) {
    engine::Transform& t = GetTransform();
    const engine::Vector3 angles = t.EulerAngles();
    const float roll = engine::LerpAngle(angles.z, -0.5f * steer, engine::Clamp01(15 * engine::Time::DeltaTime()));
    t.SetEulerAngles({angles.x, angles.y, roll});
}

void DrivableMotorcycle::StopVehicle() {
    // Motor torque goes to zero along with braking, so no wheel keeps pushing against its brake.
    // The brakes are still on when this returns.
    for (engine::WheelCollider* wheel : GetGameObject().GetComponentsInChildren<engine::WheelCollider>(true)) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(400);
    }
    if (engine::Rigidbody* body = MainRigidbody()) body->SetVelocity({0, 0, 0});
}

void DrivableMotorcycle::SetDummyDriver(vehicles::DummyDriver* driver) {
    DrivableVehicle::SetDummyDriver(driver);
    if (driver == nullptr) return;
    if (city::DriverStatus* status = driver->DriverStatus.Get()) {
        engine::Ref<DrivableMotorcycle> self(this);
        driverDamage = status->DamageEvent.Join([self](float damage, player::HitEntity* owner) {
            if (DrivableMotorcycle* bike = self.Get()) bike->OnDriverStatusDamageEvent(damage, owner);
        });
    }
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::Ref<DrivableMotorcycle> self(this);
    // Tied to the rider's own return to the pools: the damage subscription ends with him, so the
    // bike no longer reacts to that status. Rotation is freed just when no controller is attached,
    // because a bike being driven must keep its roll frozen.
    pools->AddBeforeReturnEvent(driver, core::PoolEvent([self](engine::GameObject&) {
                                    DrivableMotorcycle* bike = self.Get();
                                    if (bike == nullptr) return;
                                    bike->driverDamage = engine::Subscription{};
                                    if (!bike->controller) bike->FreeRotation();
                                }));
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, player::HitEntity* owner) {
    vehicles::DummyDriver* rider = DummyDriver.Get();
    // Damage without an owner has no side to push from, so the rider keeps his seat.
    if (rider == nullptr || owner == nullptr) return;
    const engine::Vector3 away = rider->GetTransform().Position() - owner->GetTransform().Position();
    const float length = engine::Magnitude(away);
    // Rider and attacker at the same spot would mean dividing by zero; the push is then zero, but
    // he still falls. Otherwise its length is the damage times 0.003, so a hit of 50 gives 0.15.
    const engine::Vector3 direction = length > 0.00001f ? away / length : engine::Vector3(0);
    rider->DropRagdoll(owner, direction * (damage * DamageForDropMultipler), !rider->DriverDead, false, 0);
    FreeRotation();
}

void DrivableMotorcycle::OnContact(const engine::Collision& collision) {
    DrivableVehicle::OnContact(collision);
    if (collision.contacts.empty()) return;
    const engine::ContactPoint& first = collision.contacts.front();
    // Just the part of the velocity along the first contact's normal counts. A relative velocity
    // of (3, 0, 8) against a normal of (0, 0, 1) gives 8 and passes the limit of 5; a pure
    // sideways scrape gives 0, however fast.
    const float s = engine::Dot(collision.relativeVelocity, first.normal);
    if (controller) {
        // Only a motorcycle's riding model knows how to throw its rider; another brain is left alone.
        if (auto* brain = dynamic_cast<MotorcycleController*>(controller.Get())) {
            // The speed is passed on untested; NpcDropSpeed applies to the NPC rider alone.
            brain->DropFromSpeed(s);
        } else {
            engine::Log::Debug(GetGameObject().Name() + ": the attached brain is no motorcycle's; contact ignored");
        }
    }
    vehicles::DummyDriver* rider = DummyDriver.Get();
    // Signed: only a contact closing on the bike knocks its rider off.
    if (rider == nullptr || s <= NpcDropSpeed) return;
    // Stays null when the struck object carries no VehicleStatus, as with a wall, or when the
    // other vehicle has no driver. The rider falls all the same, unlike in the damage handler,
    // where a missing owner stops the fall.
    player::HitEntity* disturber = nullptr;
    if (collision.collider != nullptr) {
        engine::GameObject& other = collision.collider->GetGameObject();
        VehicleStatus* status = other.GetComponent<VehicleStatus>();
        if (status != nullptr) {
            if (DrivableVehicle* rammer = status->rootDrivableVehicle.Get()) disturber = rammer->CurrentDriver.Get();
        }
    }
    // The push is the bare contact normal, so it doesn't grow with the speed of the crash.
    rider->DropRagdoll(disturber, first.normal, !rider->DriverDead, false, 0);
    FreeRotation();
}

engine::Vector3 DrivableMotorcycle::GetExitPosition(bool toLeft) {
    const size_t index = toLeft ? 0 : 1;
    const auto& points = VehiclePoints.EnterFromPositions;
    // A short list or an unset entry falls back to the bike's own position, so callers get a
    // usable point either way.
    if (index < points.size() && points[index]) return points[index]->Position();
    return GetTransform().Position();
}

bool DrivableMotorcycle::IsDoorBlockedOffset(int32_t layerMask, engine::Transform* driver, engine::Vector3& offset,
                                             bool horizontalCheckOnly) {
    (void)horizontalCheckOnly;  // a motorcycle has no roof to check
    offset = engine::Vector3(0);
    const engine::Transform& t = GetTransform();
    const VehicleSpecific* specific = VehicleSpecificData();
    const float maxHeight = specific != nullptr ? specific->MaxHeight : 1.5f;
    // Half the height keeps the rays off the ground: without specific data that is 0.75 above the
    // bike's position, along its own up axis.
    const engine::Vector3 origin = t.Position() + t.Up() * (maxHeight * 0.5f);
    const engine::Vector3 from = driver != nullptr ? driver->Position() : t.Position();
    const auto& points = VehiclePoints.EnterFromPositions;
    const bool leftBlocked = engine::Physics::Raycast(origin, -t.Right(), ExitLeftMinDistance, layerMask);
    const bool rightBlocked = engine::Physics::Raycast(origin, t.Right(), ExitRightMinDistance, layerMask);
    if (leftBlocked && !points.empty() && points[0]) offset = points[0]->Position() - from;
    if (rightBlocked && points.size() > 1 && points[1]) offset = points[1]->Position() - from;
    // The upward offset replaces any side offset set above. This is the one case that returns
    // true; with a single side blocked the result is false, though offset may be non-zero.
    if (leftBlocked && rightBlocked) {
        offset = engine::Vector3(0, 1, 0) * ExitUpMinDistance;
        return true;
    }
    return false;
}

}  // namespace game::vehicles
