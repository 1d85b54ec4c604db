#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Keeps the memory of finished routines' frames for the next routines of the same size, so that
// routines started every frame or every skill use do not go to the heap once warm. One belongs
// to each World's routine scheduler; a frame remembers its pool, and a pool whose scheduler is
// gone lives on until the last frame taken from it is given back (a routine never started may
// outlive its World).
class RoutineFramePool {
public:
    // The pool of the current World, or null (frames then come straight from the heap).
    static RoutineFramePool* Current();
    static void* Allocate(std::size_t size);
    static void Release(void* frame) noexcept;

    // For the scheduler: its own pool, and the end of its part in it.
    static RoutineFramePool* Create();
    void Abandon() noexcept;

private:
    RoutineFramePool() = default;
    ~RoutineFramePool();

    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are kept

    struct FreeBlock {
        FreeBlock* next;
    };

    void* Take(std::size_t sizeClass);
    void Give(void* block, std::size_t sizeClass) noexcept;
    void FreeAll() noexcept;

    std::array<FreeBlock*, kClasses> free_{};
    int64_t outstanding_ = 0;  // frames handed out and not yet given back
    bool abandoned_ = false;
};

}  // namespace engine
