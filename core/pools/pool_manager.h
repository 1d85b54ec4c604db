#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/pools/pool_config.h"
#include "core/pools/pool_event_processor.h"
#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/math/types.h"

namespace game::core {

// Raised for a take from a missing or exhausted pool and for a template that is itself a copy.
class PoolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reusable scene objects by template: made on first use (two copies), grown one copy at once
// when a take finds a pool empty and refilled in the background, one copy per 0.6 s, up to the
// pool's maximum.
class PoolManager : public engine::Behaviour {
public:
    explicit PoolManager(engine::GameObject& owner);

    // The registered manager, else the first active one in the scenes (kept), else null.
    static PoolManager* Instance() { return engine::Instance<PoolManager>::Find(); }
    static PoolManager* InstanceOrNull() { return engine::Instance<PoolManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<PoolManager>::Exists(); }

    // Creates the template's pool unless one of its name exists.
    void InitPoolingPrefab(const engine::Prefab& prefab, int initialCount);
    // Builds a pool from a prepared configuration.
    void InitCustomConfig(PoolConfig config);

    // Takes a copy (creating the pool when needed).
    engine::GameObject& GetFromPool(const engine::Prefab& prefab, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
    engine::GameObject& GetFromPool(const engine::Prefab& prefab);
    // The taken copy's component T (null when the template has none).
    template <class T>
    T* GetFromPool(const engine::Prefab& prefab, const engine::Vector3& position, const engine::Quaternion& rotation) {
        return GetFromPool(prefab, position, rotation).GetComponent<T>();
    }
    template <class T>
    T* GetFromPool(const engine::Prefab& prefab) {
        return GetFromPool(prefab).GetComponent<T>();
    }
    // Takes a copy of an existing pool; throws PoolError for a missing or exhausted pool.
    engine::GameObject& GetFromPoolNotInitable(const std::string& poolName, const engine::Vector3& position,
                                               const engine::Quaternion& rotation);
    // Takes a copy like GetFromPool, but a pool at its maximum gives null (after its warning)
    // instead of raising: for callers that can do without this one sound or object.
    engine::GameObject* TryGetFromPool(const engine::Prefab& prefab, const engine::Vector3& position,
                                       const engine::Quaternion& rotation);

    // Returns a taken object; for one not taken, whether it lies under this manager.
    bool ReturnToPool(engine::GameObject* object);
    bool ReturnToPool(engine::Component* component) {
        return ReturnToPool(component != nullptr ? &component->GetGameObject() : nullptr);
    }
    // Returns a taken object after timeDelay seconds of game time; false when it is not taken.
    bool ReturnToPoolWithDelay(engine::GameObject* object, float timeDelay);
    bool ReturnToPoolWithDelay(engine::Component* component, float timeDelay) {
        return ReturnToPoolWithDelay(component != nullptr ? &component->GetGameObject() : nullptr, timeDelay);
    }
    // Registers a handler for a taken object's next return; false for null or an object not taken.
    bool AddBeforeReturnEvent(engine::GameObject* object, PoolEvent handler);
    bool AddBeforeReturnEvent(engine::Component* component, PoolEvent handler) {
        return AddBeforeReturnEvent(component != nullptr ? &component->GetGameObject() : nullptr, std::move(handler));
    }

    // The template a taken object came from; an unset prefab otherwise.
    engine::Prefab PrefabOf(const engine::GameObject* object) const;
    // Fills items with the T components of taken objects in take order; returns how many.
    template <class T>
    int GetItemInUse(T** items, int capacity) const {
        int written = 0;
        for (const auto& ref : activeItems) {
            if (written >= capacity) break;
            engine::GameObject* object = ref.Get();
            if (object == nullptr) continue;
            if (T* c = object->GetComponent<T>()) items[written++] = c;
        }
        return written;
    }
    const PoolConfig* GetConfig(const std::string& poolName) const;
    const PoolConfig* GetConfig(const engine::Prefab& prefab) const { return GetConfig(prefab.name); }
    // Vacant copies of a pool (0 for none).
    int VacantCount(const std::string& poolName) const;
    // A vacant copy of the pool, as the template made it (to read its set-up values); null when
    // the pool has none.
    const engine::GameObject* VacantSample(const std::string& poolName) const;
    // The same for a template, whose pool (of 2) is made when missing, as whoever reads it will
    // take from it anyway; null for an unset template or with every copy out.
    const engine::GameObject* VacantSample(const engine::Prefab& prefab);
    bool IsTaken(const engine::GameObject* object) const {
        return object != nullptr && itemsInUse.count(Key(*object)) > 0;
    }
    int PendingRequestCount() const { return static_cast<int>(fillRequests.size()); }

    // Raised for each copy a pool makes, once the copy lies vacant in its pool.
    engine::Event<engine::GameObject&> CopyMadeEvent;

    // Records take times and lists them every 10 s (printed while the game manager's debug
    // switch is on).
    bool IsDebug = false;
    // Inspection counters, refreshed every 0.6 s.
    int itemsInUseCount = 0;
    int activeItemsCount = 0;
    int storageItemsCount = 0;
    int storageItemsC = 0;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    using Vacant = std::vector<engine::Ref<engine::GameObject>>;
    static uint64_t Key(const engine::GameObject& object) {
        return (static_cast<uint64_t>(object.HandleIndex()) << 32) | object.HandleGeneration();
    }
    // Clones one copy into the pool's vacant list; false when the template cannot be built.
    bool InitObject(PoolConfig& config, Vacant& vacant);
    // Lists the copy's IInitable component types in the configuration.
    static void ReadInitables(PoolConfig& config, const engine::GameObject& copy);
    // Takes a vacant copy of an existing pool, growing it by one when empty; null when it cannot.
    engine::GameObject* Take(const std::string& poolName, const engine::Vector3& position,
                             const engine::Quaternion& rotation);
    // Records a taken object under its pool's name.
    void MarkInUse(uint64_t key, const std::string& poolName);
    // Makes at most one copy for a request; returns how many it made.
    int CompleteRequest(PoolFillRequest& request);
    void AutoFill();
    void DebugList();
    void CallInitables(engine::GameObject& object, const PoolConfig& config, bool init);
    engine::Routine DelayedReturn(engine::Ref<engine::GameObject> object, float delay);

    std::map<std::string, Vacant> storage;
    std::map<uint64_t, std::string> itemsInUse;
    // Entries of returned objects, kept for the next takes: a steady stream of takes and returns
    // asks the heap for nothing.
    std::vector<std::map<uint64_t, std::string>::node_type> spareInUse;
    std::vector<engine::Ref<engine::GameObject>> activeItems;
    std::map<uint64_t, float> debugItemsInUse;
    std::map<std::string, std::unique_ptr<PoolConfig>> poolConfigsByName;
    // Pools made without a copy, whose initable types are read off their first one.
    std::set<std::string> initablesUnread;
    // In the order they were queued; the first is served.
    std::vector<std::pair<std::string, PoolFillRequest>> fillRequests;
    PoolEventProcessor eventProcessor;
    SlowUpdateProc slowUpdateProc;
    SlowUpdateProc autoFillUpdateProc;
};

}  // namespace game::core
