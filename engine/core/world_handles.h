#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Object;

// The handle table of a World: one slot per live object, its generation bumped on free, so a
// Ref is live exactly while its generation matches its slot's. Kept apart from World so that Ref
// stays a header-only, inline check.
class WorldHandles {
public:
    // Live objects a World may hold at once. Every table is this long (the memory is only
    // reserved: pages are used as slots are), so an index from any table reads a slot of the
    // current one, and the check needs no bounds.
    static constexpr uint32_t Capacity = 1u << 20;

    WorldHandles();
    ~WorldHandles();
    WorldHandles(const WorldHandles&) = delete;
    WorldHandles& operator=(const WorldHandles&) = delete;

    // Whether the slot of the current World's table still holds that generation (0 is never
    // live; with no World current nothing is).
    static bool IsLive(uint32_t index, uint32_t generation) { return generation != 0 && Matches(index, generation); }
    // IsLive without refusing generation 0, for callers that hold no object then anyway.
    static bool Matches(uint32_t index, uint32_t generation) {
        return generations_[index & (Capacity - 1)] == generation;
    }
    // The same check against this table.
    bool Holds(uint32_t index, uint32_t generation) const {
        return index < Capacity && generation != 0 && table_[index] == generation;
    }

    // A slot for the object; throws std::length_error when the World is full.
    uint32_t Allocate(Object* object, uint32_t& generation);
    void Free(uint32_t index);
    size_t LiveCount() const { return objects_.size() - free_.size(); }

    // Makes this table (or none) the one Refs are checked against.
    static void MakeCurrent(WorldHandles* table);
    static WorldHandles* Current() { return current_; }

private:
    struct FreeMemory {
        void operator()(uint32_t* p) const;
    };
    static WorldHandles* current_;
    // The current table's generations, or none_ (all 0) with no World current.
    static const uint32_t* generations_;
    static uint32_t none_[Capacity];

    std::unique_ptr<uint32_t[], FreeMemory> table_;  // generations; 0: never used
    std::vector<Object*> objects_;                   // by slot, null when free
    std::vector<uint32_t> free_;
};

}  // namespace engine
