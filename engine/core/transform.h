#pragma once

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy. World values are cached and refreshed when the
// transform or a parent changes.
class Transform final : public Component {
public:
    explicit Transform(GameObject& owner);
    ~Transform() override;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    // Euler angles in degrees, each in [0, 360).
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // The world scale, approximated as the product of the local scales.
    glm::vec3 LossyScale() const;

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);

    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    // Turns the transform so that its forward axis points along the direction.
    void SetForward(const glm::vec3& direction);
    void SetUp(const glm::vec3& direction);
    void SetRight(const glm::vec3& direction);

    // Between local and world space: points take position, rotation and scale; directions
    // only rotation; vectors rotation and scale.
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    glm::vec3 TransformVector(const glm::vec3& vector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& vector) const;

    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    // Rotates by Euler angles in degrees.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& worldPosition, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    Transform* Parent() const { return parent_; }
    // Re-parents; worldPositionStays keeps the world pose, else the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    const Transform& Root() const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names such as "metarig/hips"; null when missing.
    Transform* Find(std::string_view path) const;
    // Whether this transform is parent or any ancestor (or itself).
    bool IsChildOf(const Transform& parent) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // Set when the pose changes; cleared by whoever watches it.
    bool hasChanged = true;

private:
    void MarkDirty();
    void RemoveChild(const Transform& child);
    // Tells the object's components that its parent changed, or that its children did.
    void NotifyParentChanged();
    void NotifyChildrenChanged();
    void UpdateWorld() const;

    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable bool dirty_ = true;
    mutable glm::vec3 worldPosition_{0, 0, 0};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable glm::vec3 worldScale_{1, 1, 1};
};

}  // namespace engine
