/*
 * Simulates a wheel as a ray to the ground and impulses on the car's body, with no solid shape. In
 * a step, Probe casts the ray, Suspend applies spring and motor, Grip applies sideways and braking
 * friction, and EndStep turns the wheel. They must run in that order, because they hand on the
 * contact, the load and the impulse totals through members. Grip may run several times per step. A
 * wheel on a sleeping body skips the work and keeps its last contact.
 */
#include "engine/physics/wheel_collider.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics_query.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
constexpr float TwoPi = 6.28318530718f;
// Of the load, as tyres on tarmac.
constexpr float RollingResistance = 0.015f;
}  // namespace

WheelCollider::WheelCollider(GameObject& owner) : Collider(owner) {}

WheelCollider::~WheelCollider() {
    if (auto* physics = GetWorld().FindModule<PhysicsWorld>()) physics->RemoveWheel(*this);
}

void WheelCollider::OnEnable() {
    Collider::OnEnable();
    GetWorld().Module<PhysicsWorld>().AddWheel(*this);
}

void WheelCollider::OnDisable() {
    if (auto* physics = GetWorld().FindModule<PhysicsWorld>()) physics->RemoveWheel(*this);
    // Without this, GetGroundHit would go on reporting the last contact of a disabled wheel.
    grounded_ = false;
    Collider::OnDisable();
}

// The ray is the wheel's only touch with the ground, so users of collider shapes must accept null
// here.
std::unique_ptr<btCollisionShape> WheelCollider::BuildShape(const Vector3&) const {
    return nullptr;
}

Rigidbody* WheelCollider::Body() const {
    return AttachedRigidbody();
}

// Leaves hit untouched when it returns false. The force and directions in it are filled in by
// Suspend, later than the point and normal from Probe.
bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = GetTransform();
    // How far the wheel hangs below its top position. With radius 0.4 and ground at 0.5 the travel
    // is 0.1; in the air the suspension is fully stretched.
    const float travel =
        grounded_ ? glm::clamp(hitDistance_ - radius_, 0.0f, suspensionDistance_) : suspensionDistance_;
    position = t.TransformPoint(center_) - t.Up() * travel;
    // Steering is applied outside the spin, so the axle turns with the steering and the wheel
    // rolls about it. The other order would make the axle tumble.
    rotation = t.Rotation() * glm::angleAxis(glm::radians(steerAngle_), Vector3(0, 1, 0)) *
               glm::angleAxis(glm::radians(spin_), Vector3(1, 0, 0));
}

Vector3 WheelCollider::ClosestPoint(const Vector3& point) const {
    Vector3 centre;
    Quaternion rotation;
    GetWorldPose(centre, rotation);
    const Vector3 d = point - centre;
    const float len = glm::length(d);
    return len <= radius_ ? point : centre + d * (radius_ / len);
}

// inWorld_ is tested before body_ is used. A motor torque rules out resting, or Suspend would
// return before it could wake the body.
bool WheelCollider::Resting(const Rigidbody& body) const {
    return motorTorque_ == 0 && body.inWorld_ && !body.body_->isActive();
}

void WheelCollider::Probe() {
    Rigidbody* body = Body();
    // A sleeping car keeps its wheels' last contact: the ray would find the same ground.
    resting_ = body != nullptr && body == probedBody_ && !body->IsKinematic() && IsActiveAndEnabled() && Resting(*body);
    // Needing the same body as last time means a wheel moved to another sleeping car is still
    // probed once.
    if (resting_) return;
    grounded_ = false;
    probedBody_ = nullptr;
    if (body == nullptr || body->IsKinematic() || !IsActiveAndEnabled()) return;
    probedBody_ = body;
    PhysicsWorld& physics = GetWorld().Module<PhysicsWorld>();
    const Transform& t = GetTransform();
    QueryFilter filter;
    filter.hitTriggers = false;
    // The ray starts within the car, so it would otherwise hit the car's own colliders.
    filter.ignoreBody = body;
    filter.layerMask = 0;
    const int layer = GetGameObject().Layer();
    for (int i = 0; i < 32; ++i) {
        // One bit per layer the wheel's layer collides with: layers 0 and 3 give 9. The shift is
        // unsigned because bit 31 is the sign bit of an int.
        if (physics.LayersCollide(layer, i)) filter.layerMask |= int32_t(1u << i);
    }
    const Vector3 top = t.TransformPoint(center_);
    // Reaches the bottom of the tyre at full stretch: suspension 0.3 and radius 0.4 make 0.7.
    const float length = suspensionDistance_ + radius_;
    RaycastHit hit;
    if (!PhysicsQuery::Ray(physics, top, top - t.Up() * length, filter, &hit, nullptr)) {
        // On landing, the damper then measures from a fully stretched spring.
        compression_ = 0;
        return;
    }
    grounded_ = true;
    hitDistance_ = hit.distance;
    hit_.point = hit.point;
    hit_.normal = hit.normal;
    hit_.collider = hit.collider;
}

void WheelCollider::Suspend(float dt, int groundedWheels) {
    if (resting_) return;
    Rigidbody* body = probedBody_;
    contact_ = false;
    if (body == nullptr || !body->inWorld_) return;
    btRigidBody& rb = *body->body_;
    const Transform& t = GetTransform();
    // The motor wakes a resting body; a brake only holds it, so a parked car can fall asleep.
    if (motorTorque_ != 0) rb.activate(true);
    if (!grounded_) {
        // A wheel in the air spins up under the motor and slows under the brake.
        const float inertia = 0.5f * mass_ * radius_ * radius_;
        float omega = rpm_ * TwoPi / 60.0f;
        omega += (motorTorque_ / inertia) * dt;
        const float brake = (brakeTorque_ / inertia + dampingRate_) * dt;
        // The brake takes speed off but never reverses the wheel: with a brake step of 0.5, 2
        // becomes 1.5 and 0.3 becomes 0.
        omega = std::abs(omega) <= brake ? 0 : omega - std::copysign(brake, omega);
        rpm_ = omega * 60.0f / TwoPi;
        // Revolutions per minute times 6 are degrees per second, so 60 rpm is one full turn a
        // second.
        spin_ = std::fmod(spin_ + rpm_ * 6.0f * dt, 360.0f);
        sprungMass_ = 0;
        return;
    }
    const Vector3 up = t.Up();
    const float previous = compression_;
    compression_ = glm::clamp(suspensionDistance_ + radius_ - hitDistance_, 0.0f, suspensionDistance_);
    // The damper works on the change since the last step, so dt must not be 0. On a fast rebound
    // the sum can turn negative; the floor below stops the spring from pulling the car down.
    float force = spring_.spring * compression_ + spring_.damper * (compression_ - previous) / dt;
    // Bottomed out: the tyre itself pushes back hard.
    if (hitDistance_ < radius_) force += spring_.spring * 4.0f * (radius_ - hitDistance_);
    force = std::max(force, 0.0f);
    sprungMass_ = body->Mass() / static_cast<float>(std::max(groundedWheels, 1));

    const Vector3 n = hit_.normal;
    Vector3 forward = t.Rotation() * (glm::angleAxis(glm::radians(steerAngle_), Vector3(0, 1, 0)) * Vector3(0, 0, 1));
    // Takes out the part along the normal so that drive and brakes act along the ground, even on a
    // slope.
    forward -= n * glm::dot(forward, n);
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : t.Forward();
    const Vector3 side = glm::normalize(glm::cross(n, forward));
    const Vector3 point = hit_.point + up * forceAppPointDistance_;
    rb.applyImpulse(bullet::ToBt(up * (force * dt)), bullet::ToBt(point) - rb.getCenterOfMassPosition());

    contact_ = true;
    contactPoint_ = point;
    hit_.force = force;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = side;
    // Grip adds to these totals over its passes, so they start from zero in each step.
    sideImpulse_ = 0;
    frictionImpulse_ = 0;
    // The motor pushes once, up to the grip.
    const float grip = forward_.extremumValue * forward_.stiffness * force * dt;
    rb.applyImpulse(bullet::ToBt(forward * glm::clamp(motorTorque_ / radius_ * dt, -grip, grip)),
                    bullet::ToBt(point) - rb.getCenterOfMassPosition());
}

void WheelCollider::Grip(float dt) {
    // contact_ is set only after Suspend has checked the body, so probedBody_ can be used below.
    if (!contact_ || resting_) return;
    btRigidBody& rb = *probedBody_->body_;
    const btVector3 at = bullet::ToBt(contactPoint_);
    const btVector3 rel = at - rb.getCenterOfMassPosition();
    const Vector3 v = bullet::FromBt(rb.getVelocityInLocalPoint(rel));
    const Vector3& forward = hit_.forwardDir;
    const Vector3& side = hit_.sidewaysDir;
    const float force = hit_.force;

    // Sideways: cancel the slide, up to the grip. The pass runs a few times over all wheels of
    // the body and keeps each wheel's total within its limit, as a constraint solver does.
    const float sideMass = 1.0f / static_cast<float>(rb.computeImpulseDenominator(at, bullet::ToBt(side)));
    const float sideLimit = sideways_.extremumValue * sideways_.stiffness * force * dt;
    // The clamp is on the running total, so a later pass can take back some of an earlier one.
    // With a limit of 10, a first pass wanting 12 applies 10; if the next wants 3 less, the total
    // is 7 and -3 is applied.
    const float sideTotal =
        glm::clamp(sideImpulse_ - glm::dot(v, side) * sideMass * sideways_.stiffness, -sideLimit, sideLimit);
    rb.applyImpulse(bullet::ToBt(side * (sideTotal - sideImpulse_)), rel);
    sideImpulse_ = sideTotal;

    // Forwards: brake and rolling resistance work against the wheel's roll, up to the grip.
    const Vector3 v2 = bullet::FromBt(rb.getVelocityInLocalPoint(rel));
    // The denominator is the speed gained at the contact per unit of impulse; its inverse is the
    // mass felt there. The velocity was read again because the sideways impulse has changed it.
    const float fwdMass = 1.0f / static_cast<float>(rb.computeImpulseDenominator(at, bullet::ToBt(forward)));
    const float grip = forward_.extremumValue * forward_.stiffness * force * dt;
    // A load of 4000 gives 60 of rolling resistance; a brake torque of 400 at radius 0.4 adds
    // 1000. Over 0.02 s that is 21.2, if the grip allows it.
    const float limit = std::min(brakeTorque_ / radius_ * dt + RollingResistance * force * dt, grip);
    const float total = glm::clamp(frictionImpulse_ - glm::dot(v2, forward) * fwdMass, -limit, limit);
    rb.applyImpulse(bullet::ToBt(forward * (total - frictionImpulse_)), rel);
    frictionImpulse_ = total;

    const float vf = glm::dot(bullet::FromBt(rb.getVelocityInLocalPoint(rel)), forward);
    // The wheel is taken to roll without slipping: 10 m/s at radius 0.4 is about 239 rpm.
    rpm_ = vf / (TwoPi * radius_) * 60.0f;
    hit_.forwardSlip = 0;
    // Near standstill the ratio would blow up, so the plain sideways speed is used.
    hit_.sidewaysSlip = std::abs(vf) > 0.1f ? glm::dot(v2, side) / std::abs(vf) : glm::dot(v2, side);
}

// Wheels in the air were already turned in Suspend, so only those in contact are turned here.
void WheelCollider::EndStep(float dt) {
    if (contact_ && !resting_) spin_ = std::fmod(spin_ + rpm_ * 6.0f * dt, 360.0f);
}

}  // namespace engine
