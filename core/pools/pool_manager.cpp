/*
 * Hands out scene objects from per-name lists of inactive copies and takes them back for reuse. A
 * take pops a vacant copy, books it under its handle key, activates it and calls Init; a return
 * runs the before-return handlers, deactivates the copy, calls DeInit and puts it back in its
 * list. A take that empties a list queues a fill request, which a timer driven by FixedUpdate
 * works off one copy at a time. storage and poolConfigsByName share the pool name as key, and
 * takes and returns rely on both having the entry.
 */
#include "core/pools/pool_manager.h"

#include <algorithm>
#include <typeinfo>

#include "core/pools/i_initable.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace game::core {
namespace {

// Interface elements keep their layout values when they change parent; everything else keeps
// its place in the world.
bool KeepsWorldPlacement(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>() == nullptr;
}

}  // namespace

PoolManager::PoolManager(engine::GameObject& owner)
    : Behaviour(owner),
      slowUpdateProc([this] { DebugList(); }, 10.0f),
      autoFillUpdateProc([this] { AutoFill(); }, 0.6f) {}

void PoolManager::Awake() {
    engine::Instance<PoolManager>::ClaimFirst(*this);
}

void PoolManager::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate();
    autoFillUpdateProc.ProceedOnFixedUpdate();
}

// The name alone identifies a pool: for a known name nothing happens, so initialCount matters only
// on the first call, and templates sharing a name share a pool.
void PoolManager::InitPoolingPrefab(const engine::Prefab& prefab, int initialCount) {
    if (storage.count(prefab.name) > 0) return;
    if (prefab.name.find("(Clone)") != std::string::npos) throw PoolError("Prefab based objects are only allowed");
    PoolConfig config;
    config.Prefab = prefab;
    config.InitialCount = initialCount;
    config.MaximumCount = 30;
    const std::string name = prefab.name;
    InitCustomConfig(std::move(config));
    // The template's initable component types, read off its first copy; a pool made empty reads
    // them when its first copy is built.
    Vacant& vacant = storage[name];
    if (vacant.empty() || !vacant.front()) {
        initablesUnread.insert(name);
        return;
    }
    ReadInitables(*poolConfigsByName.at(name), *vacant.front());
}

void PoolManager::ReadInitables(PoolConfig& config, const engine::GameObject& copy) {
    for (const auto& component : copy.Components()) {
        if (dynamic_cast<IInitable*>(component.get()) != nullptr)
            config.InitableComponents.emplace_back(typeid(*component));
    }
}

// Fills the pool up to InitialCount without checking MaximumCount; a copy that cannot be built
// just leaves the pool shorter. A caller passing its own configuration has to list the initable
// types in it.
void PoolManager::InitCustomConfig(PoolConfig config) {
    // On the heap because fill requests keep a pointer to the configuration: moving the owner into
    // the map leaves its address unchanged, so cfg also stays valid.
    auto owned = std::make_unique<PoolConfig>(std::move(config));
    PoolConfig& cfg = *owned;
    engine::GameObject& wrapper = engine::GameObject::Create(cfg.Prefab.name + "_Pool");
    wrapper.GetTransform().SetParent(&GetTransform());
    wrapper.GetTransform().SetPosition({0, 0, 0});
    cfg.wrapper.Reset(&wrapper);
    Vacant& vacant = storage[cfg.Prefab.name];
    for (int i = 0; i < cfg.InitialCount; ++i) InitObject(cfg, vacant);
    poolConfigsByName[cfg.Prefab.name] = std::move(owned);
    wrapper.SetActive(false);
}

bool PoolManager::InitObject(PoolConfig& config, Vacant& vacant) {
    engine::GameObject* wrapper = config.Wrapper();
    engine::GameObject* copy = GetWorld().prefabs.Instantiate(config.Prefab.name);
    if (copy == nullptr || wrapper == nullptr) return false;
    copy->GetTransform().SetParent(&wrapper->GetTransform(), KeepsWorldPlacement(*copy));
    copy->GetTransform().SetPosition({0, 0, 0});
    copy->SetActive(false);
    vacant.emplace_back(copy);
    // The erase succeeds only for the first copy of a pool made empty. This comes before Take
    // reaches CallInitables, so that copy already gets its Init.
    if (initablesUnread.erase(config.Prefab.name) > 0) ReadInitables(config, *copy);
    if (!CopyMadeEvent.Empty()) CopyMadeEvent.Invoke(*copy);
    return true;
}

engine::GameObject& PoolManager::GetFromPool(const engine::Prefab& prefab, const engine::Vector3& position,
                                             const engine::Quaternion& rotation) {
    InitPoolingPrefab(prefab, 2);
    return GetFromPoolNotInitable(prefab.name, position, rotation);
}

engine::GameObject& PoolManager::GetFromPool(const engine::Prefab& prefab) {
    return GetFromPool(prefab, {0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
}

// Creates no pool, unlike GetFromPool, yet Init still runs on the copy. Take gives null for an
// unknown name, a pool at its maximum or a template that cannot be built, and each raises the same
// error.
engine::GameObject& PoolManager::GetFromPoolNotInitable(const std::string& poolName, const engine::Vector3& position,
                                                        const engine::Quaternion& rotation) {
    if (engine::GameObject* copy = Take(poolName, position, rotation)) return *copy;
    throw PoolError("No such pool named " + poolName);
}

engine::GameObject* PoolManager::TryGetFromPool(const engine::Prefab& prefab, const engine::Vector3& position,
                                                const engine::Quaternion& rotation) {
    InitPoolingPrefab(prefab, 2);
    return Take(prefab.name, position, rotation);
}

engine::GameObject* PoolManager::Take(const std::string& poolName, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
    auto it = storage.find(poolName);
    if (it == storage.end()) return nullptr;
    Vacant& vacant = it->second;
    PoolConfig& config = *poolConfigsByName.at(poolName);
    // Copies destroyed by someone else are no longer vacant.
    std::erase_if(vacant, [](const engine::Ref<engine::GameObject>& r) { return !r; });
    if (vacant.empty()) {
        PoolFillRequest once{&config, &vacant, 1};
        CompleteRequest(once);
    }
    if (vacant.empty()) return nullptr;

    engine::GameObject& copy = *vacant.back().Get();
    copy.GetTransform().SetParent(&GetTransform().Root(), KeepsWorldPlacement(copy));
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    // Booked before activation and Init, so that code run there already finds the object taken and
    // can, for example, register a before-return handler.
    MarkInUse(Key(copy), poolName);
    activeItems.emplace_back(&copy);
    if (IsDebug) debugItemsInUse[Key(copy)] = engine::Time::TimeSinceLevelLoad();
    vacant.pop_back();

    // At most one request per pool waits at a time. With two vacant copies the first take queues
    // nothing and the second queues a request for three; a third take before the refill grows the
    // pool by one, empties it again and adds no request.
    const bool pending = std::any_of(fillRequests.begin(), fillRequests.end(),
                                     [&](const auto& entry) { return entry.first == poolName; });
    // The request holds plain pointers, which stay good because map entries do not move and the
    // configuration lives behind a unique_ptr.
    if (vacant.empty() && !pending) fillRequests.emplace_back(poolName, PoolFillRequest{&config, &vacant, 3});

    ++config.itemsInUse;
    copy.SetActive(true);
    CallInitables(copy, config, true);
    return &copy;
}

// Both checks use the pool's own count of taken copies. With a maximum of 30, 30 in use logs a
// warning and makes nothing, 28 in use with 2 vacant makes nothing silently, and 28 with 1 vacant
// builds the thirtieth.
int PoolManager::CompleteRequest(PoolFillRequest& request) {
    PoolConfig& config = *request.Config;
    if (config.itemsInUse >= config.MaximumCount) {
        engine::Log::Warningf("PoolManager: pool, named {0} exceed maximum object count {1}", config.Prefab.name,
                              config.MaximumCount);
        return 0;
    }
    if (config.itemsInUse + static_cast<int>(request.VacantObjects->size()) >= config.MaximumCount) return 0;
    return InitObject(config, *request.VacantObjects) ? 1 : 0;
}

void PoolManager::AutoFill() {
    itemsInUseCount = static_cast<int>(itemsInUse.size());
    activeItemsCount = static_cast<int>(activeItems.size());
    // Counts references, so a destroyed copy is included until a take from its pool drops it.
    storageItemsCount = 0;
    for (const auto& [name, vacant] : storage) storageItemsCount += static_cast<int>(vacant.size());
    storageItemsC = static_cast<int>(storage.size());

    if (fillRequests.empty()) return;
    PoolFillRequest& request = fillRequests.front().second;
    // Only the front request is served: one for three copies goes 3, 2, 1, 0 over three calls and
    // is then erased, and the next pool waits until then.
    const int made = CompleteRequest(request);
    request.ToFillCount -= made;
    // A request that can make nothing now is dropped, so it never holds up other pools; the
    // pool's next emptying take queues a fresh one.
    if (made == 0 || request.ToFillCount <= 0) fillRequests.erase(fillRequests.begin());
}

void PoolManager::MarkInUse(uint64_t key, const std::string& poolName) {
    if (auto used = itemsInUse.find(key); used != itemsInUse.end()) {
        used->second = poolName;
        return;
    }
    if (spareInUse.empty()) {
        itemsInUse.emplace(key, poolName);
        return;
    }
    auto entry = std::move(spareInUse.back());
    spareInUse.pop_back();
    entry.key() = key;
    entry.mapped() = poolName;
    itemsInUse.insert(std::move(entry));
}

bool PoolManager::ReturnToPool(engine::GameObject* object) {
    if (object == nullptr) return false;
    auto it = itemsInUse.find(Key(*object));
    // Nothing is changed for an object that is not taken. A second return of the same copy ends
    // here and gives true, since the first one put it under the pool's wrapper, below this
    // manager.
    if (it == itemsInUse.end()) return object->GetTransform().IsChildOf(GetTransform());
    const std::string poolName = it->second;

    // Handlers run while the object is still active and booked as taken, so PrefabOf and IsTaken
    // still work in them. DeInit follows after deactivation.
    eventProcessor.InvokeBeforeReturnToPoolEvents(*object);

    PoolConfig& config = *poolConfigsByName.at(poolName);
    object->SetActive(false);
    --config.itemsInUse;
    CallInitables(*object, config, false);

    if (auto used = itemsInUse.find(Key(*object)); used != itemsInUse.end()) {
        spareInUse.push_back(itemsInUse.extract(used));
    }
    std::erase_if(activeItems, [object](const engine::Ref<engine::GameObject>& r) { return r.Raw() == object; });
    if (IsDebug) debugItemsInUse.erase(Key(*object));
    storage[poolName].emplace_back(object);
    if (engine::GameObject* wrapper = config.Wrapper()) {
        object->GetTransform().SetParent(&wrapper->GetTransform(), KeepsWorldPlacement(*object));
    }
    object->GetTransform().SetPosition({0, 0, 0});
    return true;
}

bool PoolManager::ReturnToPoolWithDelay(engine::GameObject* object, float timeDelay) {
    if (!IsTaken(object)) return false;
    StartRoutine(DelayedReturn(engine::Ref<engine::GameObject>(object), timeDelay));
    return true;
}

engine::Routine PoolManager::DelayedReturn(engine::Ref<engine::GameObject> object, float delay) {
    co_await engine::WaitForSeconds{delay};
    // An object destroyed during the wait leaves a null reference, and ReturnToPool answers null
    // with false.
    ReturnToPool(object.Get());
}

bool PoolManager::AddBeforeReturnEvent(engine::GameObject* object, PoolEvent handler) {
    if (!IsTaken(object)) return false;
    eventProcessor.AddBeforeReturnToPoolEvent(*object, std::move(handler));
    return true;
}

engine::Prefab PoolManager::PrefabOf(const engine::GameObject* object) const {
    if (object == nullptr) return {};
    auto it = itemsInUse.find(Key(*object));
    if (it == itemsInUse.end()) return {};
    return poolConfigsByName.at(it->second)->Prefab;
}

const PoolConfig* PoolManager::GetConfig(const std::string& poolName) const {
    auto it = poolConfigsByName.find(poolName);
    return it == poolConfigsByName.end() ? nullptr : it->second.get();
}

int PoolManager::VacantCount(const std::string& poolName) const {
    auto it = storage.find(poolName);
    return it == storage.end() ? 0 : static_cast<int>(it->second.size());
}

const engine::GameObject* PoolManager::VacantSample(const std::string& poolName) const {
    auto it = storage.find(poolName);
    if (it == storage.end()) return nullptr;
    // Destroyed copies are purged only by a take, so dead references can still stand here and are
    // passed over.
    for (const auto& ref : it->second) {
        if (const engine::GameObject* copy = ref.Get()) return copy;
    }
    return nullptr;
}

const engine::GameObject* PoolManager::VacantSample(const engine::Prefab& prefab) {
    if (!prefab.IsSet()) return nullptr;
    if (GetConfig(prefab) == nullptr) InitPoolingPrefab(prefab, 2);
    return VacantSample(prefab.name);
}

// Matches exact dynamic types, so a component derived from a listed type is not called through it.
// Init and DeInit both go in the order of the list.
void PoolManager::CallInitables(engine::GameObject& object, const PoolConfig& config, bool init) {
    for (const std::type_index& type : config.InitableComponents) {
        for (const auto& component : object.Components()) {
            if (std::type_index(typeid(*component)) != type) continue;
            if (auto* initable = dynamic_cast<IInitable*>(component.get())) {
                if (init) {
                    initable->Init();
                } else {
                    initable->DeInit();
                }
            }
        }
    }
}

void PoolManager::DebugList() {
    if (!IsDebug) return;
    std::string text;
    for (const auto& ref : activeItems) {
        const engine::GameObject* object = ref.Get();
        if (object == nullptr) continue;
        auto it = debugItemsInUse.find(Key(*object));
        // An object taken while IsDebug was off has no recorded time and shows 0.
        text += std::to_string(it != debugItemsInUse.end() ? it->second : 0.0f) + " " + object->Name() + "\n";
    }
    if (engine::Log::ShowDebugs()) engine::Log::Info(text);
}

}  // namespace game::core
