#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/world_handles.h"

namespace engine {

// A reference to a game object or component that reads as null once it has been destroyed.
// Cheap to copy and to test: a pointer plus a slot and generation of the World's handle table.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Raw()), index_(other.Index()), generation_(other.Generation()) {}

    // The object, or null when it was destroyed (or never set).
    T* Get() const {
        // A Ref that was never set holds no pointer, whatever its slot says.
        return WorldHandles::Matches(index_, generation_) ? ptr_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        if (object != nullptr) {
            index_ = object->HandleIndex();
            generation_ = object->HandleGeneration();
        } else {
            index_ = 0;
            generation_ = 0;
        }
    }

    // Same target, whether alive or not.
    bool operator==(const Ref& other) const { return ptr_ == other.ptr_ && generation_ == other.generation_; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    // The pointer as stored, without the liveness check (for keys and diagnostics only).
    T* Raw() const { return ptr_; }
    uint32_t Index() const { return index_; }
    uint32_t Generation() const { return generation_; }

private:
    T* ptr_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
