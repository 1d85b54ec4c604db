#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/routines/routine_frame_pool.h"

namespace engine {

class AsyncOperation;

// What a suspended routine waits for.
enum class WaitKind {
    None,         // runs again at the next frame's routine pass
    Seconds,      // scaled time
    RealSeconds,  // unscaled (real) time
    FixedStep,    // after the next physics step's FixedUpdate
    EndOfFrame,   // after LateUpdate of this frame
    Until,        // a condition checked each frame
    Child,        // another routine
    Async,        // an asynchronous operation (scene load)
};

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
// One frame.
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// A condition the awaiting routine copies and checks each frame. The compiler this project
// builds with (GCC 12) destroys a temporary of a co_await expression twice, so the wait itself
// holds only pointers, and a condition written in place may capture only what needs no
// destructor (references, pointers, numbers); name a lambda that captures more (a shared_ptr, a
// string) before awaiting it: `auto ready = [op] {...}; co_await WaitUntil{ready};`. The same
// goes for an awaited routine's arguments: pass such values as named variables.
class ConditionWait {
public:
    template <typename F>
    ConditionWait(F&& condition)  // NOLINT: converts from any callable, as a wait is written
        : callable_(&condition), adopt_(&Adopt<std::remove_cvref_t<F>>) {
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "a condition written in place must capture only references, pointers or numbers: "
                      "name the lambda first");
    }
    // Copies the condition; done while the awaiting expression (and any temporary in it) lives.
    void CopyTo(std::function<bool()>& out) const { adopt_(callable_, out); }

private:
    template <typename F>
    static void Adopt(const void* callable, std::function<bool()>& out) {
        out = *static_cast<const F*>(callable);
    }
    const void* callable_;
    void (*adopt_)(const void*, std::function<bool()>&);
};

struct WaitUntil : ConditionWait {
    using ConditionWait::ConditionWait;
};
struct WaitWhile : ConditionWait {
    using ConditionWait::ConditionWait;
};

class Routine;

// A resumable routine written as a C++20 coroutine: `Routine Reload() { co_await WaitForSeconds{2}; }`.
// It runs when handed to Behaviour::StartRoutine (or awaited by another routine).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;   // Seconds / RealSeconds target
        int64_t frame = 0;  // frame (or fixed step) of the suspension
        std::function<bool()> condition;
        bool conditionValue = true;  // Until resumes when condition() == conditionValue
        Handle child;                // Child: the awaited routine, owned by this one until started
        std::shared_ptr<AsyncOperation> operation;
        std::exception_ptr exception;

        // A routine stopped before its awaited child was started takes the child with it.
        ~promise_type() {
            if (child) child.destroy();
        }

        // Frames come from the current World's pool: a routine per skill use or per frame costs
        // no heap allocation once warm.
        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* frame) noexcept { RoutineFramePool::Release(frame); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Routine child);
        Awaiter await_transform(std::shared_ptr<AsyncOperation> operation);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a started routine for StopRoutine; 0 is none.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
