#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;
class World;

// A named pool of prefab instances. Spawning reuses a parked instance (or makes one);
// despawning parks it inactive under the pool's object, after stopping its routines, delayed
// calls and tweens. Behaviours hear "OnSpawned" and "OnDespawned" through their named methods.
class SpawnPool {
public:
    SpawnPool(World& world, std::string name);
    ~SpawnPool();
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    const std::string& Name() const { return name_; }

    // Lets the pool hold a registered prefab, with preload instances made ready now.
    void AddPrefab(std::string prefabName, int preload = 0);
    bool HasPrefab(std::string_view prefabName) const;

    // A live instance of the prefab at a pose (under parent when given); null (logged) when
    // the World has no such prefab.
    Transform* Spawn(std::string_view prefabName, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    // Parks an instance now, or after delay seconds of scaled time; false (logged) when it is
    // not a spawned instance of this pool.
    bool Despawn(Transform* instance, float delay = 0);
    bool IsSpawned(const Transform* instance) const;
    void DespawnAll();
    int SpawnedCount(std::string_view prefabName) const;
    int DespawnedCount(std::string_view prefabName) const;

    // Parks the instances whose delayed despawn is due (SpawnPools calls it each frame).
    void Update(double now);

private:
    struct Item {
        Ref<GameObject> object;
        std::string prefab;
        bool spawned = false;
        double despawnAt = -1;
    };
    Item* Find(const Transform* instance);
    const Item* Find(const Transform* instance) const;
    Transform& Group();
    void Park(Item& item);
    GameObject* Make(std::string_view prefabName, const Vector3* position, const Quaternion* rotation,
                     Transform* parent);
    void Prune();
    void Tell(GameObject& g, std::string_view method);
    // The walk list of a nesting level of Tell and Park, kept to spare the heap.
    std::vector<Behaviour*>& Behaviours(size_t depth);

    World& world_;
    std::string name_;
    std::vector<std::string> prefabs_;
    std::vector<Item> items_;
    Ref<GameObject> group_;
    std::deque<std::vector<Behaviour*>> behaviourLists_;
    size_t tellDepth_ = 0;
    std::vector<Transform*> transforms_;
};

}  // namespace engine
