#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// The memory of a World's components, one pool per component type: components of a type lie
// side by side, in the order they were made, so a pass over them (a frame phase over thousands
// of one behaviour) reads memory in a run instead of hopping across the heap.
class ComponentPools {
public:
    ComponentPools();
    ~ComponentPools();
    ComponentPools(const ComponentPools&) = delete;
    ComponentPools& operator=(const ComponentPools&) = delete;

    // Memory for one object of the type with that key (size and alignment the type's).
    void* Allocate(const void* type, size_t size, size_t alignment);
    // Gives an object's memory back to the pool it came from.
    static void Release(void* memory) noexcept;

    // A key per type.
    template <typename T>
    static const void* KeyOf() {
        return &Key<T>::key;
    }

private:
    template <typename T>
    struct Key {
        static inline const char key = 0;
    };
    class Pool;

    // Looked up only, never walked: the order of a hash map decides nothing.
    std::unordered_map<const void*, std::unique_ptr<Pool>> pools_;
};

}  // namespace engine
