#pragma once

// Counts the heap allocations of a benchmark program while switched on. Include it in one source
// of the program only: it replaces the global operator new and, outside sanitizer builds (whose
// runtime owns the heap), the C library's allocation entry points, so that the libraries' own
// allocations (physics, navigation) are counted as well as the game's.
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define BENCH_COUNT_IN_NEW 1
#else
#define BENCH_COUNT_IN_NEW 0
#endif

namespace bench {

inline std::atomic<bool> countingAllocations{false};
inline std::atomic<int64_t> allocations{0};

// Counts from its making to its end.
class CountAllocations {
public:
    CountAllocations() {
        allocations = 0;
        countingAllocations = true;
    }
    ~CountAllocations() { countingAllocations = false; }
    CountAllocations(const CountAllocations&) = delete;
    CountAllocations& operator=(const CountAllocations&) = delete;
    int64_t Count() const { return allocations.load(); }
};

inline void Count() {
    if (countingAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}

inline void* Allocate(std::size_t size) {
    if (BENCH_COUNT_IN_NEW) Count();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

inline void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (BENCH_COUNT_IN_NEW) Count();
    const auto align = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

}  // namespace bench

#if !BENCH_COUNT_IN_NEW
extern "C" {
// The C library's own entry points, under the names it exports for programs that replace them.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) {
    bench::Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    bench::Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
    bench::Count();
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    bench::Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    bench::Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    bench::Count();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}
}
#endif

void* operator new(std::size_t size, std::align_val_t alignment) {
    return bench::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return bench::AllocateAligned(size, alignment);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

void* operator new(std::size_t size) {
    return bench::Allocate(size);
}
void* operator new[](std::size_t size) {
    return bench::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return bench::Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
