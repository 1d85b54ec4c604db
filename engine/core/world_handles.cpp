#include "engine/core/world_handles.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace engine {

// Never written: zero pages (not const, which would put 4 MB of zeros into the program).
uint32_t WorldHandles::none_[Capacity];
WorldHandles* WorldHandles::current_ = nullptr;
const uint32_t* WorldHandles::generations_ = WorldHandles::none_;

void WorldHandles::FreeMemory::operator()(uint32_t* p) const {
    std::free(p);
}

WorldHandles::WorldHandles() {
    // calloc: large blocks come as fresh zero pages from the system, used only once touched.
    table_.reset(static_cast<uint32_t*>(std::calloc(Capacity, sizeof(uint32_t))));
    if (!table_) throw std::bad_alloc();
}

WorldHandles::~WorldHandles() {
    if (current_ == this) MakeCurrent(nullptr);
}

void WorldHandles::MakeCurrent(WorldHandles* table) {
    current_ = table;
    generations_ = table != nullptr ? table->table_.get() : none_;
}

uint32_t WorldHandles::Allocate(Object* object, uint32_t& generation) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
        objects_[index] = object;
    } else {
        if (objects_.size() == Capacity) throw std::length_error("a World holds at most 1048576 objects at once");
        index = static_cast<uint32_t>(objects_.size());
        objects_.push_back(object);
    }
    uint32_t& slot = table_[index];
    if (slot == 0) slot = 1;
    generation = slot;
    return index;
}

void WorldHandles::Free(uint32_t index) {
    if (index >= objects_.size() || objects_[index] == nullptr) return;
    objects_[index] = nullptr;
    uint32_t& slot = table_[index];
    if (++slot == 0) slot = 1;  // 0 stays "never used"
    free_.push_back(index);
}

}  // namespace engine
