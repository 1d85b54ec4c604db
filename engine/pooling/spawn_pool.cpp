/*
 * Reuses prefab instances by parking them inactive under a group object instead of destroying
 * them. Spawn takes a parked instance or makes a new one, and Park, reached through Despawn,
 * DespawnAll, AddPrefab and Update, puts it back. Both tell the instance's behaviours through
 * Tell, whose handlers may call the pool again and change items_, so references into items_ must
 * not be trusted across a Tell. Delayed despawns happen only when Update is called.
 */
#include "engine/pooling/spawn_pool.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine {

// Callers hold the returned list while nested calls may append further ones, so the container must
// keep references to its elements valid when it grows at the end.
std::vector<Behaviour*>& SpawnPool::Behaviours(size_t depth) {
    while (behaviourLists_.size() <= depth) behaviourLists_.emplace_back();
    return behaviourLists_[depth];
}

void SpawnPool::Tell(GameObject& g, std::string_view method) {
    // A handler may spawn or despawn in turn: each nesting level walks a list of its own.
    std::vector<Behaviour*>& list = Behaviours(tellDepth_++);
    g.GetComponentsInChildren<Behaviour>(list, true);
    for (Behaviour* b : list) b->CallMethod(method);
    --tellDepth_;
}

SpawnPool::SpawnPool(World& world, std::string name) : world_(world), name_(std::move(name)) {}

SpawnPool::~SpawnPool() = default;

void SpawnPool::AddPrefab(std::string prefabName, int preload) {
    if (!world_.prefabs.Has(prefabName)) {
        Log::Warningf("pool {}: no prefab named '{}'", name_, prefabName);
        return;
    }
    if (!HasPrefab(prefabName)) prefabs_.push_back(prefabName);
    // preload is a target for parked instances, not a number to add: with 3 already parked, a
    // preload of 5 makes 2 more.
    for (int i = DespawnedCount(prefabName); i < preload; ++i) {
        GameObject* g = Make(prefabName, nullptr, nullptr, nullptr);
        if (g == nullptr) return;
        // Entered as spawned so that a handler run by Park cannot get this instance from Spawn
        // before it is parked.
        items_.push_back({Ref<GameObject>(g), prefabName, true, -1});
        Park(items_.back());
    }
}

bool SpawnPool::HasPrefab(std::string_view prefabName) const {
    return std::find(prefabs_.begin(), prefabs_.end(), prefabName) != prefabs_.end();
}

// Made on first need, and made again if the group object has since been destroyed.
Transform& SpawnPool::Group() {
    if (GameObject* g = group_.Get()) return g->GetTransform();
    GameObject& g = GameObject::Create(name_);
    group_ = Ref<GameObject>(&g);
    return g.GetTransform();
}

GameObject* SpawnPool::Make(std::string_view prefabName, const Vector3* position, const Quaternion* rotation,
                            Transform* parent) {
    if (position != nullptr && rotation != nullptr)
        return world_.prefabs.Instantiate(prefabName, *position, *rotation, parent);
    return world_.prefabs.Instantiate(prefabName, parent);
}

Transform* SpawnPool::Spawn(std::string_view prefabName, const Vector3& position, const Quaternion& rotation,
                            Transform* parent) {
    // Removes dead objects first, which is why the loop below can dereference each parked item
    // without a null check.
    Prune();
    if (!HasPrefab(prefabName)) {
        if (!world_.prefabs.Has(prefabName)) {
            Log::Warningf("pool {}: cannot spawn unknown prefab '{}'", name_, prefabName);
            return nullptr;
        }
        // A prefab known to the World but not yet to this pool is adopted on its first spawn.
        prefabs_.emplace_back(prefabName);
    }
    for (Item& item : items_) {
        if (item.spawned || item.prefab != prefabName) continue;
        GameObject& g = *item.object.Get();
        Transform& t = g.GetTransform();
        t.SetParent(parent, false);
        t.SetPositionAndRotation(position, rotation);
        // Marked as taken before activation and OnSpawned, so a handler that spawns the same
        // prefab gets another instance. The item is not used after Tell, because a nested spawn
        // may have moved it.
        item.spawned = true;
        item.despawnAt = -1;
        g.SetActive(true);
        Tell(g, "OnSpawned");
        return &t;
    }
    GameObject* g = Make(prefabName, &position, &rotation, parent);
    if (g == nullptr) return nullptr;
    items_.push_back({Ref<GameObject>(g), std::string(prefabName), true, -1});
    g->SetActive(true);
    Tell(*g, "OnSpawned");
    return &g->GetTransform();
}

// The result points into items_, so adding or pruning items can invalidate it.
SpawnPool::Item* SpawnPool::Find(const Transform* instance) {
    if (instance == nullptr) return nullptr;
    for (Item& item : items_) {
        if (GameObject* g = item.object.Get(); g != nullptr && &g->GetTransform() == instance) return &item;
    }
    return nullptr;
}

const SpawnPool::Item* SpawnPool::Find(const Transform* instance) const {
    return const_cast<SpawnPool*>(this)->Find(instance);
}

bool SpawnPool::IsSpawned(const Transform* instance) const {
    const Item* item = Find(instance);
    return item != nullptr && item->spawned;
}

bool SpawnPool::Despawn(Transform* instance, float delay) {
    Item* item = Find(instance);
    if (item == nullptr || !item->spawned) {
        Log::Warningf("pool {}: {} is not a spawned instance of it", name_,
                      instance != nullptr ? instance->Name() : "null");
        return false;
    }
    if (delay > 0) {
        // The deadline is in World time, so Update must be given the same clock. A delay of 1.5 at
        // time 12 stores 13.5, and the first Update at or past that parks it. A second delayed
        // call replaces the deadline; a delay of zero or less parks at once.
        item->despawnAt = world_.time.time + delay;
        return true;
    }
    Park(*item);
    return true;
}

void SpawnPool::Park(Item& parked) {
    // A copy of the reference, because the parked argument may dangle once the handlers have run.
    Ref<GameObject> object = parked.object;
    GameObject* g = object.Get();
    if (g == nullptr) return;
    Tell(*g, "OnDespawned");
    // The handlers may have spawned more, moving the items: find this one again.
    auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.object == object; });
    if (it == items_.end() || object.Get() == nullptr) return;
    Item& item = *it;
    // Nothing of the last use may run on into the next.
    TweenSystem* tweens = world_.FindModule<TweenSystem>();
    // Takes a list at the current depth, since this may run inside a handler whose outer Tell is
    // still walking a lower one.
    std::vector<Behaviour*>& behaviours = Behaviours(tellDepth_++);
    g->GetComponentsInChildren<Behaviour>(behaviours, true);
    for (Behaviour* b : behaviours) {
        b->StopAllRoutines();
        b->CancelInvoke();
    }
    --tellDepth_;
    if (tweens != nullptr) {
        g->GetComponentsInChildren<Transform>(transforms_, true);
        for (Transform* t : transforms_) tweens->Kill(t);
    }
    // Cleared only after the handlers and the clean-up, so Spawn cannot hand the instance out
    // halfway through.
    item.spawned = false;
    item.despawnAt = -1;
    g->SetActive(false);
    g->GetTransform().SetParent(&Group(), false);
    g->GetTransform().SetLocalPosition({0, 0, 0});
}

void SpawnPool::DespawnAll() {
    for (Item& item : items_) {
        if (item.spawned) Park(item);
    }
}

// Objects destroyed from outside stay in items_ until the next Prune, so both counts leave them
// out.
int SpawnPool::SpawnedCount(std::string_view prefabName) const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [&](const Item& i) {
        return i.spawned && i.prefab == prefabName && i.object.Get() != nullptr;
    }));
}

int SpawnPool::DespawnedCount(std::string_view prefabName) const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [&](const Item& i) {
        return !i.spawned && i.prefab == prefabName && i.object.Get() != nullptr;
    }));
}

void SpawnPool::Update(double now) {
    // Goes by index and rereads the size, because handlers run by Park may append items. A
    // despawnAt of -1 means no deadline is set.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].spawned && items_[i].despawnAt >= 0 && items_[i].despawnAt <= now) Park(items_[i]);
    }
    Prune();
}

// Objects already being destroyed go too, so Spawn does not revive one that is about to vanish.
void SpawnPool::Prune() {
    std::erase_if(items_, [](const Item& i) { return i.object.Get() == nullptr || i.object->IsDestroying(); });
}

}  // namespace engine
