#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/component_type.h"

namespace engine {

// The memory of a World's components, one pool per component type: components of a type lie
// side by side, in the order they were made, so a pass over them (a frame phase over thousands
// of one behaviour) reads memory in a run instead of hopping across the heap. Each pool also
// keeps what the World learnt of its type (see ComponentType).
class ComponentPools {
public:
    ComponentPools();
    ~ComponentPools();
    ComponentPools(const ComponentPools&) = delete;
    ComponentPools& operator=(const ComponentPools&) = delete;

    // Memory for one object of the type with that key (size and alignment the type's), and the
    // record of that type.
    void* Allocate(const void* type, size_t size, size_t alignment, const ComponentType*& record);
    // Gives an object's memory back to the pool it came from.
    static void Release(void* memory) noexcept;

    // A key per type.
    template <typename T>
    static const void* KeyOf() {
        return TypeKey<T>();
    }

private:
    class Pool;

    // Looked up only, never walked: the order of a hash map decides nothing.
    std::unordered_map<const void*, std::unique_ptr<Pool>> pools_;
};

}  // namespace engine
