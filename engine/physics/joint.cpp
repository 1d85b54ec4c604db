/*
 * Turns an anchor and axes kept in the object's space into a Bullet constraint between two bodies,
 * or between one body and the world. Setters store their value and mark a registered joint dirty.
 * Create computes a frame for each body, gets the constraint from the derived class's Build, tunes
 * it with Configure and adds it to the dynamics world; Remove takes it out again.
 */
#include "engine/physics/joint.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

// Builds a right-handed rotation with the main axis in the given column and the other two
// following in cyclic order. For column 2, x goes to column 2, y to column 0 and z to column 1.
// The axis must not have zero length.
btMatrix3x3 Basis(const Vector3& axis, const Vector3& secondary, int column) {
    const Vector3 x = glm::normalize(axis);
    Vector3 y = secondary - x * glm::dot(secondary, x);
    // The secondary axis was almost parallel to the main one, so a world axis clearly off the main
    // one replaces it.
    if (glm::length(y) < 1e-5f) {
        y = glm::abs(x.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
        y = y - x * glm::dot(y, x);
    }
    y = glm::normalize(y);
    const Vector3 z = glm::cross(x, y);
    Vector3 cols[3];
    cols[column % 3] = x;
    cols[(column + 1) % 3] = y;
    cols[(column + 2) % 3] = z;
    return btMatrix3x3(cols[0].x, cols[1].x, cols[2].x, cols[0].y, cols[1].y, cols[2].y, cols[0].z, cols[1].z,
                       cols[2].z);
}

}  // namespace

Joint::Joint(GameObject& owner) : Component(owner) {}

Joint::~Joint() {
    if (physics_ != nullptr) physics_->RemoveJoint(*this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_.Reset(body);
    connectedKnown_ = false;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Joint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    connectedKnown_ = false;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Joint::SetAxis(const Vector3& axis) {
    // An axis this short has no usable direction to normalise, so the old one is kept.
    if (glm::length(axis) < 1e-6f) return;
    axis_ = axis;
    connectedKnown_ = false;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Joint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    // Keeps Create from overwriting the given anchor with one derived from the current pose.
    autoConfigure_ = false;
    connectedKnown_ = false;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Joint::SetBreakForce(float force) {
    breakForce_ = force;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Joint::SetEnableCollision(bool value) {
    enableCollision_ = value;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Joint::OnEnable() {
    GetWorld().Module<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDisable() {
    if (physics_ != nullptr) physics_->RemoveJoint(*this);
}

void Joint::OnDestroy() {
    if (physics_ != nullptr) physics_->RemoveJoint(*this);
}

Vector3 Joint::SecondaryAxis() const {
    return glm::abs(glm::normalize(axis_).y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
}

void Joint::Reconfigure() {
    if (constraint_) Configure(*constraint_);
}

Rigidbody* Joint::OwnBody() const {
    return GetGameObject().GetComponent<Rigidbody>();
}

bool Joint::Uses(const Rigidbody& body) const {
    return builtA_.Raw() == &body || builtB_.Raw() == &body;
}

bool Joint::Create(btDiscreteDynamicsWorld& dynamics, float dt) {
    Rigidbody* a = OwnBody();
    Rigidbody* b = connectedBody_.Get();
    // The joint needs its own body in the simulation and cannot link a body to itself. False
    // leaves builtA_ and builtB_ untouched.
    if (a == nullptr || !a->inWorld_ || a == b) return false;
    if (b != nullptr && !b->inWorld_) return false;

    const Transform& t = GetTransform();
    const Vector3 worldAnchor = t.TransformPoint(anchor_);
    const btMatrix3x3 basis = Basis(t.TransformDirection(axis_), t.TransformDirection(SecondaryAxis()), AxisColumn());
    const btTransform frameWorld(basis, bullet::ToBt(worldAnchor));
    // The relative pose is captured once and kept, so building the constraint again later holds
    // the bodies to the same pose rather than to wherever they have drifted.
    if (!connectedKnown_) {
        btQuaternion q;
        basis.getRotation(q);
        if (b != nullptr) {
            const Transform& bt = b->GetTransform();
            if (autoConfigure_) connectedAnchor_ = bt.InverseTransformPoint(worldAnchor);
            connectedRotation_ = glm::inverse(bt.Rotation()) * bullet::FromBt(q);
        } else {
            // Without a connected body the anchor and rotation are in world space.
            if (autoConfigure_) connectedAnchor_ = worldAnchor;
            connectedRotation_ = bullet::FromBt(q);
        }
        connectedKnown_ = true;
    }
    btTransform frameB;
    if (b != nullptr) {
        const Transform& bt = b->GetTransform();
        const btTransform connectedWorld =
            bullet::ToBt(bt.TransformPoint(connectedAnchor_), bt.Rotation() * connectedRotation_);
        // Bullet wants each frame relative to its body's own transform, so the anchor goes from
        // object space to world space and then into the body.
        frameB = b->body_->getWorldTransform().inverse() * connectedWorld;
    } else {
        frameB = bullet::ToBt(connectedAnchor_, connectedRotation_);
    }
    const btTransform frameA = a->body_->getWorldTransform().inverse() * frameWorld;
    constraint_ = Build(*a->body_, b != nullptr ? *b->body_ : btTypedConstraint::getFixedBody(), frameA, frameB);
    if (!constraint_) return false;
    Configure(*constraint_);
    // Bullet compares impulses, not forces: a break force of 100 at a step of 0.02 seconds becomes
    // 2. An infinite force sets no threshold.
    if (std::isfinite(breakForce_)) constraint_->setBreakingImpulseThreshold(breakForce_ * dt);
    // The second argument switches off collisions between the linked bodies, hence the negation.
    dynamics.addConstraint(constraint_.get(), !enableCollision_);
    a->body_->activate(true);
    if (b != nullptr) b->body_->activate(true);
    builtA_ = a;
    builtB_ = b;
    return true;
}

void Joint::Remove(btDiscreteDynamicsWorld& dynamics) {
    if (constraint_) {
        // The dynamics world holds a plain pointer, so the constraint must leave it before being
        // freed.
        dynamics.removeConstraint(constraint_.get());
        constraint_.reset();
    }
    builtA_ = nullptr;
    builtB_ = nullptr;
}

}  // namespace engine
