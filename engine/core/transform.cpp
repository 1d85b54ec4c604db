/*
 * Keeps a tree of transforms in which the local pose is stored and the world pose is a cache
 * derived from it. World setters convert into the parent's space and end in the local setters,
 * which store the value and mark the subtree dirty; world getters call UpdateWorld, which
 * refreshes dirty ancestors first. SetParent relinks the tree, optionally restores the world pose,
 * and only then tells the components involved. Parent and child links are plain pointers, so both
 * ends must change together.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/scenes/scene.h"

namespace engine {
namespace {

// Scale may be zero on an axis; such an axis maps back to zero instead of infinity.
glm::vec3 SafeDivide(const glm::vec3& v, const glm::vec3& s) {
    // Dividing (4, 6, 8) by a scale of (2, 0, 4) gives (2, 0, 2).
    return {s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
}

}  // namespace

Transform::Transform(GameObject& owner) : Component(owner) {}

// Unlinks both ways, so that neither the parent nor the children keep a pointer to freed memory.
// Children left here become roots.
Transform::~Transform() {
    if (parent_ != nullptr) parent_->RemoveChild(*this);
    for (Transform* child : children_) child->parent_ = nullptr;
}

void Transform::RemoveChild(const Transform& child) {
    // From the back: a parent that goes takes its children newest first.
    const auto it = std::find(children_.rbegin(), children_.rend(), &child);
    // A reverse iterator's base() is one element further on, so it is advanced first: to remove B
    // from A, B, C, it.base() would be C and next(it).base() is B.
    if (it != children_.rend()) children_.erase(std::next(it).base());
}

void Transform::MarkDirty() {
    // Set before the early return, so a watcher that cleared the flag sees a new change even when
    // nobody has read the world pose in between.
    hasChanged = true;
    if (dirty_) return;  // a dirty transform's subtree is dirty already
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

// A transform becomes clean only after its parent has, so a clean one has clean ancestors.
// MarkDirty relies on this when it stops at a transform that is already dirty.
void Transform::UpdateWorld() const {
    if (!dirty_) return;
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    } else {
        parent_->UpdateWorld();
        // Normalized at every level, so rounding errors do not build up down a deep hierarchy.
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        worldScale_ = parent_->worldScale_ * localScale_;
        // The local position is scaled, turned, then moved by the parent. Under an unrotated
        // parent at (10, 0, 0) with scale 2, a local (1, 0, 0) lands at (12, 0, 0).
        worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * (parent_->worldScale_ * localPosition_);
    }
    dirty_ = false;
}

glm::vec3 Transform::Position() const {
    UpdateWorld();
    return worldPosition_;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

glm::quat Transform::Rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

// Both values are converted through the parent, not through this transform's own pose, so neither
// call disturbs the result of the other.
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
    // Qualified because the member of the same name hides the free function.
    return engine::EulerAngles(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}

glm::vec3 Transform::LossyScale() const {
    UpdateWorld();
    return worldScale_;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return engine::EulerAngles(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Euler(degrees));
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0, 1, 0);
}

void Transform::SetForward(const glm::vec3& direction) {
    SetRotation(LookRotation(direction, glm::vec3(0, 1, 0)));
}
// Builds the rotation from the world axis, not from the current pose, so any earlier turn about
// that axis is lost. SetRight works the same way.
void Transform::SetUp(const glm::vec3& direction) {
    SetRotation(FromToRotation(glm::vec3(0, 1, 0), direction));
}
void Transform::SetRight(const glm::vec3& direction) {
    SetRotation(FromToRotation(glm::vec3(1, 0, 0), direction));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    UpdateWorld();
    return worldPosition_ + worldRotation_ * (worldScale_ * point);
}

// Undoes TransformPoint in reverse: move, turn, then scale. With position (10, 0, 0), no rotation
// and scale 2, the point (12, 0, 0) maps back to (1, 0, 0).
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    UpdateWorld();
    glm::vec3 local = glm::inverse(worldRotation_) * (point - worldPosition_);
    return SafeDivide(local, worldScale_);
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const {
    return Rotation() * direction;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}
glm::vec3 Transform::TransformVector(const glm::vec3& vector) const {
    UpdateWorld();
    return worldRotation_ * (worldScale_ * vector);
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& vector) const {
    UpdateWorld();
    return SafeDivide(glm::inverse(worldRotation_) * vector, worldScale_);
}

void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    // In Self space the delta is turned but not scaled, so (0, 0, 1) moves one world unit forward
    // whatever the scale.
    SetPosition(Position() + (relativeTo == Space::World ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat q = Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * q);
    } else {
        glm::quat world = Rotation();
        // The product reduces to q * world: the turn is applied about the world axes, after the
        // current rotation.
        SetRotation(world * (glm::inverse(world) * q * world));
    }
}

// Swings the offset from the point and turns the transform by the same amount. Half a turn about
// the up axis around (5, 0, 0) takes (7, 0, 0) to (3, 0, 0).
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = AngleAxis(degrees, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp) {
    glm::vec3 direction = worldPosition - Position();
    // The squared length is compared, so targets closer than 1e-6 units give no usable direction
    // and leave the rotation alone.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) {
    LookAt(target.Position(), worldUp);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is also true for the transform itself, so this refuses both a self-parent and a
    // cycle, which would make the upward walks endless.
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Warning("cannot parent " + Name() + " under its own descendant");
        return;
    }
    // The world pose must be read while the old parent is still linked; afterwards it would be
    // worked out from the new one.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    // A new root stays in the scene it was in; children belong to their root's scene.
    Scene* scene = GetGameObject().GetScene();
    Transform* old = parent_;
    if (parent_ != nullptr) parent_->RemoveChild(*this);
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    GetGameObject().scene_ = parent_ == nullptr ? scene : nullptr;
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent_ != nullptr ? parent_->LossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis on which the
        // parent has zero scale becomes 0.
        SetLocalScale(SafeDivide(scale, parentScale));
    }
    // Hooks run last, when links and pose are settled, because they can read or change the
    // hierarchy themselves.
    NotifyParentChanged();
    if (old != nullptr) old->NotifyChildrenChanged();
    if (parent_ != nullptr) parent_->NotifyChildrenChanged();
    GetGameObject().RefreshActive();
}

void Transform::NotifyParentChanged() {
    // By index: the hooks may add components.
    const auto& components = GetGameObject().Components();
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnTransformParentChanged();
}

void Transform::NotifyChildrenChanged() {
    const auto& components = GetGameObject().Components();
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnTransformChildrenChanged();
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

const Transform& Transform::Root() const {
    const Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[index];
}

// For "metarig/hips" the first pass matches "metarig" and leaves "hips" for the second, which has
// no slash and ends the loop. An empty path gives this transform. Among children of the same name
// the first is followed, with no going back to try the next.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : cur->children_) {
            if (child->GetGameObject().Name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& parent) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &parent) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so the index counts places among the other siblings: with three
    // children, SetAsLastSibling passes 3 and it becomes 2.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    parent_->NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace engine
