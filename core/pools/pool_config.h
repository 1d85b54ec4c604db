#pragma once

#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace game::core {

// One pool: its template, sizes, the initable component types and its parking node.
struct PoolConfig {
    engine::Prefab Prefab;
    int InitialCount = 2;
    int MaximumCount = 30;
    // The template's IInitable component types in component order, once per such component.
    std::vector<std::type_index> InitableComponents;

    engine::GameObject* Wrapper() const { return wrapper.Get(); }
    int ItemsInUse() const { return itemsInUse; }

    engine::Ref<engine::GameObject> wrapper;
    int itemsInUse = 0;
};

// A pending background refill of a pool.
struct PoolFillRequest {
    PoolConfig* Config = nullptr;
    std::vector<engine::Ref<engine::GameObject>>* VacantObjects = nullptr;
    int ToFillCount = 0;
};

}  // namespace game::core
