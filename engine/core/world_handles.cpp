#include "engine/core/world_handles.h"

namespace engine {

WorldHandles* WorldHandles::current_ = nullptr;

uint32_t WorldHandles::Allocate(Object* object, uint32_t& generation) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    generation = slots_[index].generation;
    return index;
}

void WorldHandles::Free(uint32_t index) {
    if (index >= slots_.size() || slots_[index].object == nullptr) return;
    slots_[index].object = nullptr;
    ++slots_[index].generation;
    free_.push_back(index);
}

}  // namespace engine
