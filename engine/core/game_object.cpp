#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/scene.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : Object(world), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Transform last: the other components may still look at it while they go.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject& GameObject::Create(std::string name) {
    World& world = World::Current();
    auto object = std::unique_ptr<GameObject>(new GameObject(world, std::move(name)));
    GameObject& ref = *object;
    ref.scene_ = world.scenes.SceneForNewObjects();
    world.RegisterObject(std::move(object));
    ref.AddComponent<Transform>();
    return ref;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= 32) {
        Log::Warningf("layer {} is out of range for {}", layer, name_);
        return;
    }
    layer_ = layer;
}

Scene* GameObject::GetScene() const {
    return transform_->Root().GetGameObject().scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_ != nullptr ? transform_->Parent() : nullptr;
    World& world = GetWorld();
    if (destroying_ && !removing_ && (parent == nullptr || !parent->GetGameObject().destroying_)) {
        // Moved out of an object that is going: it stays unless a destroy was asked for it itself.
        auto asked = [&world](const Object& o) {
            return std::any_of(world.destroys_.begin(), world.destroys_.end(), [&](const World::PendingDestroy& d) {
                return d.object == &o && WorldHandles::IsLive(d.index, d.generation) &&
                       d.time <= world.time.time + 1e-9;
            });
        };
        if (!asked(*this)) {
            destroying_ = false;
            for (auto& c : components_) c->destroying_ = asked(*c);
        }
    }
    activeInHierarchy_ = activeSelf_ && (parent == nullptr || parent->GetGameObject().activeInHierarchy_);
    if (world.Building()) {
        world.built_.push_back(Ref<GameObject>(this));
    } else {
        // Also when nothing changed now: a build scope may have changed it without the hooks.
        // Components may add or remove others from their hooks: walk a list of the present ones
        // (one added meanwhile is brought in line as it is attached). The lists of nested
        // changes sit on top of this one in the World's stack, so none allocates once it grew.
        std::vector<Ref<Component>>& present = world.refreshComponents_;
        const size_t first = present.size();
        for (const auto& c : components_) present.emplace_back(c.get());
        const size_t end = present.size();
        for (size_t i = first; i < end; ++i) {
            if (Component* live = present[i].Get()) live->RefreshLifecycle();
        }
        present.resize(first);
    }
    if (transform_ == nullptr || transform_->ChildCount() == 0) return;
    // Hooks may reparent or destroy children: walk the present ones that are still children here
    // (one that arrives meanwhile was refreshed by SetParent).
    std::vector<Ref<GameObject>>& children = world.refreshChildren_;
    const size_t first = children.size();
    for (int i = 0; i < transform_->ChildCount(); ++i) children.emplace_back(&transform_->GetChild(i)->GetGameObject());
    const size_t end = children.size();
    for (size_t i = first; i < end; ++i) {
        GameObject* live = children[i].Get();
        if (live != nullptr && live->GetTransform().Parent() == transform_) live->RefreshActive();
    }
    children.resize(first);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    if (c.behaviour_ && (static_cast<Behaviour&>(c).hooks_ & Behaviour::ContactHooks) != 0) ++contactListeners_;
    components_.push_back(std::move(component));
    if (transform_ == nullptr) transform_ = c.As<Transform>();
    c.destroying_ = IsDestroying();  // one added to a going object gets no hooks
    World& world = GetWorld();
    ++world.componentsAdded_;
    if (world.Building()) {
        world.built_.push_back(Ref<GameObject>(this));
    } else {
        c.RefreshLifecycle();
    }
}

void GameObject::RemoveComponentNow(Component& component) {
    auto it =
        std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    if (owned->behaviour_ && (static_cast<Behaviour&>(*owned).hooks_ & Behaviour::ContactHooks) != 0) {
        --contactListeners_;
    }
    owned.reset();
}

namespace {

bool PathMatches(const Transform& t, std::string_view path) {
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    const Transform* cur = &t;
    while (true) {
        size_t slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (cur == nullptr || cur->GetGameObject().Name() != last) return false;
        if (slash == std::string_view::npos) return !rooted || cur->Parent() == nullptr;
        path = path.substr(0, slash);
        cur = cur->Parent();
    }
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    World::Current().ForEachObject([&](GameObject& g) {
        if (found != nullptr || !g.activeInHierarchy_ || g.IsDestroying()) return;
        if (isPath ? PathMatches(g.GetTransform(), nameOrPath) : g.name_ == nameOrPath) found = &g;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().ForEachObject([&](GameObject& g) {
        if (found == nullptr && g.activeInHierarchy_ && !g.IsDestroying() && g.tag_ == tag) found = &g;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Current().ForEachObject([&](GameObject& g) {
        if (g.activeInHierarchy_ && !g.IsDestroying() && g.tag_ == tag) out.push_back(&g);
    });
    return out;
}

}  // namespace engine
