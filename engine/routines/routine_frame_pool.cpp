/*
 * Hands out coroutine frames from free lists, one per block size, with a header in front of each
 * frame naming its pool. Allocate picks the size class and Take reuses a block or gets a new one;
 * Release reads the header and Give puts the block back. The pool deletes itself, either in
 * Abandon or when the last outstanding frame returns.
 */
#include "engine/routines/routine_frame_pool.h"

#include <new>

#include "engine/core/world.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ROUTINE_FRAME_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ROUTINE_FRAME_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ROUTINE_FRAME_POISON(p, n) ((void)(p), (void)(n))
#define ROUTINE_FRAME_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {
namespace {

// In front of every frame: where it goes back to. Its size keeps the frame aligned for anything.
struct alignas(std::max_align_t) Header {
    RoutineFramePool* pool;
    std::size_t sizeClass;  // blocks of (sizeClass + 1) granules; unused without a pool
};

}  // namespace

RoutineFramePool* RoutineFramePool::Current() {
    World* world = World::CurrentPtr();
    return world != nullptr ? world->routines.FramePool() : nullptr;
}

RoutineFramePool* RoutineFramePool::Create() {
    return new RoutineFramePool();
}

RoutineFramePool::~RoutineFramePool() {
    FreeAll();
}

void RoutineFramePool::Abandon() noexcept {
    abandoned_ = true;
    // Kept blocks go at once, but frames still handed out point to this pool, so it must stay
    // until Give has counted them all back.
    FreeAll();
    if (outstanding_ == 0) delete this;
}

void RoutineFramePool::FreeAll() noexcept {
    for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
        FreeBlock*& head = free_[sizeClass];
        while (head != nullptr) {
            // Kept blocks are poisoned past their link, so the whole block is opened again before
            // it goes back to the heap.
            ROUTINE_FRAME_UNPOISON(head, (sizeClass + 1) * kGranule);
            FreeBlock* next = head->next;
            ::operator delete(static_cast<void*>(head));
            head = next;
        }
    }
}

void* RoutineFramePool::Take(std::size_t sizeClass) {
    ++outstanding_;
    FreeBlock* block = free_[sizeClass];
    if (block == nullptr) return ::operator new((sizeClass + 1) * kGranule);
    ROUTINE_FRAME_UNPOISON(block, (sizeClass + 1) * kGranule);
    free_[sizeClass] = block->next;
    return block;
}

void RoutineFramePool::Give(void* block, std::size_t sizeClass) noexcept {
    --outstanding_;
    if (abandoned_) {
        ::operator delete(block);
        // This may destroy the pool, so no member can be touched afterwards.
        if (outstanding_ == 0) delete this;
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = free_[sizeClass];
    free_[sizeClass] = free;
    // A frame used after it was given back is caught as one used after freeing.
    ROUTINE_FRAME_POISON(static_cast<char*>(block) + sizeof(FreeBlock), (sizeClass + 1) * kGranule - sizeof(FreeBlock));
}

void* RoutineFramePool::Allocate(std::size_t size) {
    const std::size_t total = size + sizeof(Header);
    // Rounds up to whole granules, less one. With a 16-byte header, a size of 100 makes 116 bytes,
    // two granules, so class 1 and a 128-byte block. A total of 4096 is class 63, the last one
    // kept; 4097 goes to the heap.
    const std::size_t sizeClass = (total + kGranule - 1) / kGranule - 1;
    RoutineFramePool* pool = Current();
    void* block = nullptr;
    if (pool != nullptr && sizeClass < kClasses) {
        block = pool->Take(sizeClass);
    } else {
        // The header must say null for a heap block too large for the pool, or Release would give
        // it to a free list.
        pool = nullptr;
        block = ::operator new(total);
    }
    auto* header = static_cast<Header*>(block);
    header->pool = pool;
    header->sizeClass = sizeClass;
    return header + 1;
}

void RoutineFramePool::Release(void* frame) noexcept {
    if (frame == nullptr) return;
    Header* header = static_cast<Header*>(frame) - 1;
    // The pool comes from the header, not from Current(), since another World, or none, may be
    // current by now.
    RoutineFramePool* pool = header->pool;
    if (pool == nullptr) {
        ::operator delete(static_cast<void*>(header));
        return;
    }
    pool->Give(header, header->sizeClass);
}

}  // namespace engine
