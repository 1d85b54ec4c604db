/*
 * Keeps a body's settings and passes velocities, forces and sleep requests on to its Bullet body.
 * Most setters that affect the Bullet body store the value and mark this one dirty with the
 * physics world instead of changing Bullet themselves. Calls that use the Bullet body first ask
 * Simulated(), which lets the physics world refresh before it looks. Until a physics world is
 * attached, settings are only stored, while velocities and forces are dropped.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics_world.h"

namespace engine {

Rigidbody::Rigidbody(GameObject& owner) : Component(owner) {
    // A body nearly always has a collider: the room is taken with the body, not at its first
    // rebuild (a ragdoll's first fall happens in the middle of play).
    colliders_.reserve(1);
    children_.reserve(1);
}

// OnDisable and OnDestroy make the same call, so removal can be asked for more than once in a
// body's life. The null check covers a body that never got a physics world.
Rigidbody::~Rigidbody() {
    if (physics_ != nullptr) physics_->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    GetWorld().Module<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (physics_ != nullptr) physics_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (physics_ != nullptr) physics_->RemoveBody(*this);
}

// Refreshes before testing, so that inWorld_ and body_ are read after the marked changes are dealt
// with. Code here that uses body_ relies on this having returned true.
bool Rigidbody::Simulated() const {
    if (physics_ != nullptr) physics_->Refresh();
    return inWorld_ && body_;
}

void Rigidbody::SetMass(float mass) {
    // Bullet takes a mass of 0 as a static body, so 0 and negative masses become 1e-7. Written
    // this way round, the comparison sends NaN there too.
    mass_ = mass > 1e-7f ? mass : 1e-7f;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

// Goes straight to the Bullet body if there is one, without marking it dirty. A factor of 0 blocks
// an axis and 1 leaves it free: with FreezePositionY, a velocity of (3, 2, 0) becomes (3, 0, 0).
void Rigidbody::SetConstraints(uint32_t constraints) {
    constraints_ = constraints;
    if (Simulated()) {
        const uint32_t k = constraints;
        body_->setLinearFactor(
            btVector3((k & FreezePositionX) ? 0 : 1, (k & FreezePositionY) ? 0 : 1, (k & FreezePositionZ) ? 0 : 1));
        body_->setAngularFactor(
            btVector3((k & FreezeRotationX) ? 0 : 1, (k & FreezeRotationY) ? 0 : 1, (k & FreezeRotationZ) ? 0 : 1));
        // Frozen axes stop at once, not only from the next force on.
        body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
        body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
    }
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (detectCollisions_ == detect) return;
    detectCollisions_ = detect;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

// The automatic centre is kept by the physics world, so it is refreshed before being read.
Vector3 Rigidbody::CenterOfMass() const {
    if (physics_ != nullptr) physics_->Refresh();
    return customCenter_ ? centerOfMass_ : autoCenter_;
}

void Rigidbody::SetCenterOfMass(const Vector3& center) {
    centerOfMass_ = center;
    customCenter_ = true;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Rigidbody::ResetCenterOfMass() {
    // The centre that was set stays in centerOfMass_ but is no longer read until SetCenterOfMass
    // turns the flag on again.
    customCenter_ = false;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return GetTransform().TransformPoint(CenterOfMass());
}

Vector3 Rigidbody::InertiaTensor() const {
    return customInertia_ ? inertia_ : autoInertia_;
}

void Rigidbody::SetInertiaTensor(const Vector3& tensor) {
    // Bullet reads a zero inertia component as an axis that can't be turned, hence the small floor
    // on each one.
    inertia_ = glm::max(tensor, Vector3(1e-7f));
    customInertia_ = true;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Rigidbody::SetInertiaTensorRotation(const Quaternion& rotation) {
    inertiaRotation_ = glm::normalize(rotation);
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Rigidbody::ResetInertiaTensor() {
    customInertia_ = false;
    // The identity, as glm's constructor takes w first. The rotation belongs to the tensor that
    // was set, so it goes back along with it.
    inertiaRotation_ = Quaternion(1, 0, 0, 0);
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

// Reads the fields as they stand, without the Refresh that CenterOfMass does, so a call made
// during a refresh doesn't start another.
void Rigidbody::Principal(Vector3& position, Quaternion& rotation) const {
    position = customCenter_ ? centerOfMass_ : autoCenter_;
    rotation = inertiaRotation_;
}

Vector3 Rigidbody::Velocity() const {
    return Simulated() ? bullet::FromBt(body_->getLinearVelocity()) : Vector3(0);
}

// A velocity given to a kinematic body or to one outside the simulation is dropped, not kept for
// later.
void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!Simulated() || isKinematic_) return;
    body_->setLinearVelocity(bullet::ToBt(velocity));
    // Setting a velocity doesn't wake a Bullet body by itself. Zero is left out so that stopping a
    // sleeping body doesn't wake it.
    if (glm::dot(velocity, velocity) > 0) body_->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return Simulated() ? bullet::FromBt(body_->getAngularVelocity()) : Vector3(0);
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (!Simulated() || isKinematic_) return;
    Vector3 w = velocity;
    const float len = glm::length(w);
    // Shortens the vector but keeps its axis: with a maximum of 7, (0, 14, 0) is scaled by 0.5 to
    // (0, 7, 0).
    if (len > maxAngularVelocity_ && len > 0) w *= maxAngularVelocity_ / len;
    body_->setAngularVelocity(bullet::ToBt(w));
    if (glm::dot(w, w) > 0) body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    if (!Simulated()) return {0, 0, 0};
    // Bullet wants the offset from the centre of mass, in world axes, and adds the part of the
    // velocity that comes from turning.
    const btVector3 rel = bullet::ToBt(worldPoint) - body_->getCenterOfMassPosition();
    return bullet::FromBt(body_->getVelocityInLocalPoint(rel));
}

Vector3 Rigidbody::Position() const {
    return GetTransform().Position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    GetTransform().SetPosition(position);
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform().Rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    GetTransform().SetRotation(rotation);
}

// The transform moves at once; the flag is what tells this move from a plain SetPosition.
void Rigidbody::MovePosition(const Vector3& position) {
    GetTransform().SetPosition(position);
    pendingMove_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    GetTransform().SetRotation(rotation);
    pendingMove_ = true;
}

void Rigidbody::Sleep() {
    if (!Simulated() || isKinematic_) return;
    // Both velocities are cleared first, or the body would go on with its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (Simulated()) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return Simulated() && !isKinematic_ && !body_->isActive();
}

// Doesn't check the body: callers must have had true from Simulated(). Bullet's own force and
// impulse calls apply the axis factors, but setting a velocity doesn't, so frozen axes are masked
// here.
void Rigidbody::ApplyVelocityChange(const Vector3& delta) {
    body_->setLinearVelocity(body_->getLinearVelocity() + bullet::ToBt(delta) * body_->getLinearFactor());
}

void Rigidbody::ApplyAngularVelocityChange(const Vector3& delta) {
    body_->setAngularVelocity(body_->getAngularVelocity() + bullet::ToBt(delta) * body_->getAngularFactor());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // One NaN or infinite component makes the sum non-finite, so a single test covers all three.
    // Letting one through would spoil the body's velocity for good.
    if (!Simulated() || isKinematic_ || !std::isfinite(force.x + force.y + force.z)) return;
    body_->activate(true);
    const float dt = static_cast<float>(GetWorld().time.fixedDeltaTime);
    // Bullet gathers a Force until it steps, while the other modes change the velocity at once.
    // Acceleration and VelocityChange leave mass out: an acceleration of 10 over a 0.02 s step
    // adds 0.2 to the speed of a light or a heavy body.
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(bullet::ToBt(force));
            break;
        case ForceMode::Acceleration:
            ApplyVelocityChange(force * dt);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(bullet::ToBt(force));
            break;
        case ForceMode::VelocityChange:
            ApplyVelocityChange(force);
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(GetTransform().Rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!Simulated() || isKinematic_ || !std::isfinite(force.x + force.y + force.z)) return;
    body_->activate(true);
    // The lever arm from the centre of mass: a push whose line misses the centre also turns the
    // body.
    const btVector3 rel = bullet::ToBt(position) - body_->getCenterOfMassPosition();
    const float dt = static_cast<float>(GetWorld().time.fixedDeltaTime);
    switch (mode) {
        case ForceMode::Force:
            body_->applyForce(bullet::ToBt(force), rel);
            break;
        case ForceMode::Impulse:
            body_->applyImpulse(bullet::ToBt(force), rel);
            break;
        // Scaled by mass so that the same vector means the same acceleration for any body.
        case ForceMode::Acceleration:
            body_->applyImpulse(bullet::ToBt(force * mass_ * dt), rel);
            break;
        case ForceMode::VelocityChange:
            body_->applyImpulse(bullet::ToBt(force * mass_), rel);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Simulated() || isKinematic_ || !std::isfinite(torque.x + torque.y + torque.z)) return;
    body_->activate(true);
    const float dt = static_cast<float>(GetWorld().time.fixedDeltaTime);
    // As in AddForce, but about the centre of mass. Force and Impulse are resisted by the inertia
    // tensor; the other two change the spin directly, whatever the body's shape.
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(bullet::ToBt(torque));
            break;
        case ForceMode::Acceleration:
            ApplyAngularVelocityChange(torque * dt);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(bullet::ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            ApplyAngularVelocityChange(torque);
            break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(GetTransform().Rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!Simulated() || isKinematic_) return;
    const Vector3 centre = bullet::FromBt(body_->getCenterOfMassPosition());
    // Only the direction uses the lowered origin; range and falloff are measured from the real
    // point. A body 5 to the side at the same height, with a modifier of 2, is pushed along (5, 2,
    // 0).
    const Vector3 origin = position - Vector3(0, upwardsModifier, 0);
    Vector3 away = centre - origin;
    const float distance = glm::length(centre - position);
    if (radius > 0 && distance > radius) return;
    // Linear from full force at the point to none at the radius: force 100, radius 10 and distance
    // 5 give 50.
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    const float len = glm::length(away);
    // A body centred on the origin has no direction away from it, so it goes straight up.
    away = len > 1e-6f ? away / len : Vector3(0, 1, 0);
    AddForce(away * (force * falloff), mode);
}

}  // namespace engine
