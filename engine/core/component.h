#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/core/component_type.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a game object. The life-cycle hooks are virtual so that engine components
// (colliders, bodies, animators) can follow activation as behaviours do.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Whether the component is switched on (components that cannot be switched off stay on).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // On, and its object is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // This component as a T, or null when it is not one: dynamic_cast's answer, learnt once per
    // type and then looked up.
    template <typename T>
    T* As() {
        using U = std::remove_cv_t<T>;
        if constexpr (std::is_base_of_v<U, Component>) {
            return this;
        } else {
            // Its own type needs no lookup.
            if constexpr (std::is_base_of_v<Component, U>) {
                if (type_->Key() == TypeKey<U>()) return static_cast<U*>(this);
            }
            return static_cast<U*>(
                type_->Cast(this, TypeKey<U>(), [this]() -> void* { return dynamic_cast<U*>(this); }));
        }
    }
    template <typename T>
    const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    explicit Component(GameObject& owner);

    // Components live in their World's pools, a pool per type (see ComponentPools): they are
    // made by GameObject::AddComponent only, and their memory goes back to the pool.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void* memory) noexcept;
    // When a constructor throws.
    static void operator delete(void* memory, void* where) noexcept;

protected:
    // Once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    // Each time the component becomes enabled and active.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // When the component or its object is destroyed (only after Awake).
    virtual void OnDestroy() {}
    // The object was put under another parent, or the set or order of its children changed
    // (for engine components that keep something about the hierarchy, UI layouts).
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    friend class Transform;

    // Brings Awake / OnEnable / OnDisable in line with the current state.
    void RefreshLifecycle();
    // The one way OnDisable is delivered: a behaviour's routines stop first.
    void DeliverDisable();
    void CallSafely(void (Component::*hook)(), const char* what);

    // Flags first: they share the object's first bytes with its own, where the frame passes read.
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool behaviour_ = false;  // a Behaviour (saves a cast on every activation change)
    GameObject* gameObject_;
    const ComponentType* type_ = nullptr;  // set as it is added, before anyone can look for it
};

}  // namespace engine
