#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/component_pools.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {

class Scene;

// An object of a scene: a name, tag, layer, activation and components, the first of which is
// its Transform.
class GameObject final : public Object {
public:
    // Creates an object in the current World, in the scene being built or else the active scene.
    static GameObject& Create(std::string name = "GameObject");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform_; }
    Scene* GetScene() const;

    // Adds a component; configure (if given) runs before its Awake.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        const ComponentType* type = nullptr;
        void* memory = GetWorld().pools_.Allocate(ComponentPools::KeyOf<T>(), sizeof(T), alignof(T), type);
        auto component = std::unique_ptr<T>(new (memory) T(*this, std::forward<Args>(args)...));
        T& ref = *component;
        static_cast<Component&>(ref).type_ = type;
        if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour&>(ref).hooks_ = Behaviour::HooksOf<T>();
        Attach(std::move(component));
        return ref;
    }
    template <typename T, typename Configure>
    T& AddComponentWith(Configure&& configure) {
        GetWorld().BeginBuild();
        T& ref = AddComponent<T>();
        configure(ref);
        GetWorld().EndBuild();
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (T* t = c->template As<T>()) return t;
        }
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (T* t = c->template As<T>()) out.push_back(t);
        }
        return out;
    }
    // Depth first, self included, in hierarchy order.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (int i = 0; i < transform_->ChildCount(); ++i) {
            if (T* t = transform_->GetChild(i)->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps (cleared first), so a frequent walk allocates
    // nothing once the list has grown.
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    // Self first, then each parent up to the root.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
            const GameObject& g = t->GetGameObject();
            if (!includeInactive && !g.activeInHierarchy_) continue;
            if (T* c = g.GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Transform* t = transform_; t != nullptr; t = t->Parent()) {
            const GameObject& g = t->GetGameObject();
            if (!includeInactive && !g.activeInHierarchy_) continue;
            for (T* c : g.GetComponents<T>()) out.push_back(c);
        }
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Whether a behaviour here has a trigger or collision callback (contacts of objects without
    // one are not worked out).
    bool ListensToContacts() const { return contactListeners_ > 0; }

    // The first active object with the name, or at the path "root/child/grandchild".
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class SceneSystem;
    friend void DontDestroyOnLoad(GameObject&);

    explicit GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveComponentNow(Component& component);
    // Recomputes activeInHierarchy for this subtree and delivers the life-cycle hooks.
    void RefreshActive();
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (T* t = c->template As<T>()) out.push_back(t);
        }
        for (int i = 0; i < transform_->ChildCount(); ++i) {
            transform_->GetChild(i)->GetGameObject().CollectInChildren<T>(out, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool removing_ = false;
    Scene* scene_ = nullptr;  // for roots; children belong to their root's scene
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint64_t order_ = 0;  // creation order in its World
    uint32_t contactListeners_ = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

// The first active component of a type across loaded scenes, in creation order.
template <typename T>
T* FindObjectOfType(bool includeInactive = false);
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

template <typename T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    World::Current().ForEachObject([&](GameObject& g) {
        if (found != nullptr || g.IsDestroying()) return;
        if (!includeInactive && !g.ActiveInHierarchy()) return;
        found = g.GetComponent<T>();
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    World::Current().ForEachObject([&](GameObject& g) {
        if (g.IsDestroying() || (!includeInactive && !g.ActiveInHierarchy())) return;
        for (T* c : g.GetComponents<T>()) out.push_back(c);
    });
    return out;
}

// The live component of a type, or a new object holding one when there is none.
template <typename T>
T& FindOrCreate(std::string name) {
    if (T* t = FindObjectOfType<T>(true)) return *t;
    return GameObject::Create(std::move(name)).AddComponent<T>();
}

}  // namespace engine
