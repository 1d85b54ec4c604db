/*
 * Ties a collider's life to PhysicsWorld: enabling registers it, while disabling, destroying and
 * the destructor take it out. Setters store their value first and notify the world only while
 * physics_ is set, so a collider can be configured before it is registered. Reads that depend on
 * simulation state call Refresh before they use it.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider(GameObject& owner) : Component(owner) {}

Collider::~Collider() {
    if (physics_ != nullptr) physics_->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    if (physics_ != nullptr) physics_->MaterialChanged(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    if (physics_ != nullptr) {
        physics_->Refresh();
        return body_;
    }
    return nullptr;
}

Bounds Collider::GetBounds() const {
    // A collider switched on within a frame that is still being set up (its object made live
    // while a scene is built) is not registered yet: its own shape gives the bounds it will have.
    const bool pending = physics_ == nullptr && Enabled() && GetGameObject().ActiveInHierarchy();
    if (physics_ == nullptr && !pending) return {GetTransform().Position(), {0, 0, 0}};
    if (physics_ != nullptr) physics_->Refresh();
    std::unique_ptr<btCollisionShape> own;
    const btCollisionShape* shape = shape_.get();
    if (shape == nullptr && pending) {
        // The temporary shape lives in own until the function returns, so shape_ stays as
        // PhysicsWorld keeps it.
        own = BuildShape(GetTransform().LossyScale());
        shape = own.get();
    }
    if (shape == nullptr) return {ShapeWorldPosition(), {0, 0, 0}};
    btVector3 lo, hi;
    shape->getAabb(bullet::ToBt(ShapeWorldPosition(), ShapeWorldRotation()), lo, hi);
    const glm::vec3 a = bullet::FromBt(lo), b = bullet::FromBt(hi);
    // Bounds takes a centre and half sizes: corners at 1 and 5 give centre 3 and extent 2.
    return {(a + b) * 0.5f, glm::max((b - a) * 0.5f, glm::vec3(0))};
}

// Clamps each coordinate into the world box: with x from 1 to 3, a point at 5 gives 3 and one at 2
// stays.
Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Bounds b = GetBounds();
    return glm::clamp(point, b.Min(), b.Max());
}

void Collider::OnEnable() {
    GetWorld().Module<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (physics_ != nullptr) physics_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (physics_ != nullptr) physics_->RemoveCollider(*this);
}

void Collider::MarkShapeDirty() {
    shapeDirty_ = true;
    if (physics_ != nullptr) physics_->MarkDirty(*this);
}

Vector3 Collider::ShapeWorldPosition() const {
    return GetTransform().TransformPoint(ShapeCenter());
}

Quaternion Collider::ShapeWorldRotation() const {
    return GetTransform().Rotation();
}

}  // namespace engine
