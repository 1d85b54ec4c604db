#include "engine/physics/bullet_memory.h"

#include <algorithm>
#include <cstdint>
#include <memory_resource>
#include <mutex>
#include <new>

#include "engine/physics/bullet.h"

namespace engine::bullet {

namespace {

// Blocks up to this size come from the pools; larger ones (tables that grow once) from the heap.
constexpr std::size_t LargestPooledBlock = 1024;
constexpr std::size_t HeaderSize = 16;

// Before each block: what it takes to give it back.
struct Header {
    std::uint64_t size;       // of the whole allocation, header included
    std::uint32_t alignment;  // of the whole allocation
    std::uint32_t pooled;     // 1: from the pools
};
static_assert(sizeof(Header) <= HeaderSize);

std::pmr::synchronized_pool_resource& Pools() {
    // Never destroyed: Bullet may give blocks back while the program ends.
    static auto* pools = new std::pmr::synchronized_pool_resource(
        std::pmr::pool_options{0, LargestPooledBlock + HeaderSize}, std::pmr::new_delete_resource());
    return *pools;
}

}  // namespace

void* AllocatePooled(std::size_t size, int alignment) {
    // The header keeps the block at Bullet's alignment: it takes a whole multiple of it.
    const std::size_t align = std::max<std::size_t>(HeaderSize, static_cast<std::size_t>(std::max(alignment, 1)));
    const std::size_t offset = std::max(HeaderSize, align);
    // Whole granules: the pools keep a block of each size at the block's own multiple, which
    // only then stays on the granule.
    const std::size_t total = (offset + std::max<std::size_t>(size, 1) + HeaderSize - 1) / HeaderSize * HeaderSize;
    const bool pooled = total <= LargestPooledBlock + HeaderSize && align == HeaderSize;
    void* memory = pooled ? Pools().allocate(total, align) : ::operator new(total, std::align_val_t(align));
    auto* block = static_cast<std::byte*>(memory) + offset;
    *reinterpret_cast<Header*>(block - HeaderSize) = Header{total, static_cast<std::uint32_t>(align), pooled ? 1u : 0u};
    return block;
}

void FreePooled(void* block) {
    if (block == nullptr) return;
    const Header header = *reinterpret_cast<const Header*>(static_cast<std::byte*>(block) - HeaderSize);
    const std::size_t offset = std::max<std::size_t>(HeaderSize, header.alignment);
    void* memory = static_cast<std::byte*>(block) - offset;
    if (header.pooled != 0) {
        Pools().deallocate(memory, header.size, header.alignment);
    } else {
        ::operator delete(memory, std::align_val_t(header.alignment));
    }
}

void UsePooledMemory() {
#if !defined(__SANITIZE_ADDRESS__)
    static std::once_flag once;
    std::call_once(once, [] { btAlignedAllocSetCustomAligned(&AllocatePooled, &FreePooled); });
#endif
}

}  // namespace engine::bullet
