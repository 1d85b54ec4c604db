#include "engine/core/component_pools.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include <sanitizer/asan_interface.h>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Freed slots wait this long before reuse, and stay poisoned meanwhile, so a component used
// after its destruction is still caught by the address sanitizer as a freed heap block is.
constexpr size_t Quarantine = 512;
#else
constexpr size_t Quarantine = 0;
#endif

constexpr size_t FirstChunkSlots = 8;
constexpr size_t ChunkBytesLimit = 64 * 1024;

size_t RoundUp(size_t n, size_t to) {
    return (n + to - 1) / to * to;
}

}  // namespace

// Slots of one size in chunks that grow as the type is used. The pool's address sits just before
// each object, so its memory finds its way back without knowing its type.
class ComponentPools::Pool {
public:
    Pool(const void* key, size_t size, size_t alignment)
        : type(key),
          alignment_(std::max(alignment, alignof(Pool*))),
          header_(RoundUp(sizeof(Pool*), alignment_)),
          stride_(RoundUp(header_ + size, alignment_)),
          size_(size) {}

    ~Pool() {
        for (const Chunk& chunk : chunks_) {
            ASAN_UNPOISON_MEMORY_REGION(chunk.memory, chunk.bytes);
            ::operator delete(chunk.memory, std::align_val_t(alignment_));
        }
    }

    void* Allocate() {
        std::byte* object = nullptr;
        if (free_.size() - head_ > Quarantine) {
            object = static_cast<std::byte*>(free_[head_++]);
            if (head_ * 2 >= free_.size()) {
                free_.erase(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(head_));
                head_ = 0;
            }
        } else {
            if (used_ == chunkSlots_) Grow();
            object = chunks_.back().memory + used_++ * stride_ + header_;
            ASAN_UNPOISON_MEMORY_REGION(object - sizeof(Pool*), sizeof(Pool*));
            *reinterpret_cast<Pool**>(object - sizeof(Pool*)) = this;
        }
        ASAN_UNPOISON_MEMORY_REGION(object, size_);
        return object;
    }

    void Release(void* object) noexcept {
        ASAN_POISON_MEMORY_REGION(object, size_);
        try {
            free_.push_back(object);
        } catch (...) {
            // No room to remember it: the slot stays unused until the World goes.
        }
    }

    const ComponentType type;

private:
    struct Chunk {
        std::byte* memory;
        size_t bytes;
    };

    void Grow() {
        // Each chunk twice the last, up to a size that keeps a sparse type's waste small.
        const size_t slots = chunks_.empty()
                                 ? FirstChunkSlots
                                 : std::max(chunkSlots_, std::min(chunkSlots_ * 2, ChunkBytesLimit / stride_));
        chunks_.reserve(chunks_.size() + 1);
        auto* memory = static_cast<std::byte*>(::operator new(slots* stride_, std::align_val_t(alignment_)));
        chunks_.push_back({memory, slots * stride_});
        ASAN_POISON_MEMORY_REGION(memory, slots * stride_);
        chunkSlots_ = slots;
        used_ = 0;
    }

    size_t alignment_;
    size_t header_;  // room before each object, the pool's address at its end
    size_t stride_;
    size_t size_;
    std::vector<Chunk> chunks_;
    size_t chunkSlots_ = 0;    // slots of the newest chunk
    size_t used_ = 0;          // of which handed out
    std::vector<void*> free_;  // oldest first, from head_ on
    size_t head_ = 0;
};

ComponentPools::ComponentPools() = default;
ComponentPools::~ComponentPools() = default;

void* ComponentPools::Allocate(const void* type, size_t size, size_t alignment, const ComponentType*& record) {
    std::unique_ptr<Pool>& pool = pools_[type];
    if (!pool) pool = std::make_unique<Pool>(type, size, alignment);
    record = &pool->type;
    return pool->Allocate();
}

void ComponentPools::Release(void* memory) noexcept {
    if (memory == nullptr) return;
    Pool* pool = *reinterpret_cast<Pool**>(static_cast<std::byte*>(memory) - sizeof(Pool*));
    pool->Release(memory);
}

}  // namespace engine
