#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// The handle table of the current World: one slot per live object, generation bumped on free.
// Kept apart from World so that Ref stays a header-only, inline check.
class WorldHandles {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

    static bool IsLive(uint32_t index, uint32_t generation) {
        const WorldHandles* table = current_;
        return table != nullptr && index < table->slots_.size() && table->slots_[index].generation == generation &&
               table->slots_[index].object != nullptr;
    }

    uint32_t Allocate(Object* object, uint32_t& generation);
    void Free(uint32_t index);
    size_t LiveCount() const { return slots_.size() - free_.size(); }

    static WorldHandles* current_;

private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

}  // namespace engine
