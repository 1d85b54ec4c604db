/*
 * Keeps a World's pools in a map keyed by name and parks their overdue instances from one
 * per-frame hook. The static calls first fetch the current World's module, so the same name means
 * a separate pool in each World.
 */
#include "engine/pooling/spawn_pools.h"

#include "engine/core/log.h"

namespace engine {

SpawnPools::SpawnPools(World& world) : world_(world) {
    hook_ = world.AddHook(FramePhase::Update, 40, [this] {
        for (auto& [name, pool] : pools_) pool->Update(world_.time.time);
    });
}

SpawnPools::~SpawnPools() {
    // The hook's lambda walks pools_, so it must be gone before the map is destroyed.
    world_.RemoveHook(hook_);
}

SpawnPool& SpawnPools::Pool(std::string_view name) {
    auto it = pools_.find(name);
    if (it != pools_.end()) return *it->second;
    auto pool = std::make_unique<SpawnPool>(world_, std::string(name));
    // ref names the heap object, which stays put when its pointer moves into the map.
    SpawnPool& ref = *pool;
    pools_.emplace(std::string(name), std::move(pool));
    return ref;
}

SpawnPool* SpawnPools::Find(std::string_view name) {
    auto it = pools_.find(name);
    return it == pools_.end() ? nullptr : it->second.get();
}

SpawnPool& SpawnPools::Create(std::string_view name) {
    return World::Current().Module<SpawnPools>().Pool(name);
}

SpawnPool* SpawnPools::Get(std::string_view name) {
    SpawnPool* pool = World::Current().Module<SpawnPools>().Find(name);
    if (pool == nullptr) Log::Warningf("no pool named '{}'", name);
    return pool;
}

bool SpawnPools::Has(std::string_view name) {
    return World::Current().Module<SpawnPools>().Find(name) != nullptr;
}

}  // namespace engine
