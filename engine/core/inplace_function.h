#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Size>
class InplaceFunction;

// A callable like std::function whose own room holds callables of up to Size bytes (a hook
// capturing a few Refs), so that keeping one allocates nothing; a bigger callable goes to the
// heap as std::function's would. Copyable, and empty when made from nothing.
template <class R, class... Args, std::size_t Size>
class InplaceFunction<R(Args...), Size> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}
    template <class F, class D = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    InplaceFunction(F&& f) {
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value) {
            if (!f) return;  // an empty source makes an empty function, as std::function does
        }
        Emplace<D>(room_, std::forward<F>(f));
        ops_ = &kOps<D>;
    }

    InplaceFunction(const InplaceFunction& other) {
        if (other.ops_ != nullptr) other.ops_->copy(room_, other.room_);
        ops_ = other.ops_;
    }
    InplaceFunction(InplaceFunction&& other) noexcept {
        if (other.ops_ != nullptr) other.ops_->move(room_, other.room_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    InplaceFunction& operator=(const InplaceFunction& other) {
        if (this != &other) *this = InplaceFunction(other);
        return *this;
    }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this == &other) return *this;
        Reset();
        if (other.ops_ != nullptr) other.ops_->move(room_, other.room_);
        ops_ = std::exchange(other.ops_, nullptr);
        return *this;
    }
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    // Calls the callable; an empty function throws std::bad_function_call, as std::function does.
    R operator()(Args... args) const {
        if (ops_ == nullptr) throw std::bad_function_call();
        return ops_->call(const_cast<std::byte*>(room_), std::forward<Args>(args)...);
    }

private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    template <class D>
    static constexpr bool kFits = sizeof(D) <= Size &&
                                  alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;

    // What sits in the room: the callable itself, or a pointer to it on the heap.
    template <class D, class F>
    static void Emplace(void* room, F&& f) {
        if constexpr (kFits<D>)
            ::new (room) D(std::forward<F>(f));
        else
            ::new (room) D*(new D(std::forward<F>(f)));
    }
    template <class D>
    static D& Get(void* room) {
        if constexpr (kFits<D>)
            return *std::launder(static_cast<D*>(room));
        else
            return **std::launder(static_cast<D**>(room));
    }

    struct Ops {
        R (*call)(void* room, Args&&... args);
        void (*copy)(void* to, const void* from);
        void (*move)(void* to, void* from) noexcept;
        void (*destroy)(void* room) noexcept;
    };

    template <class D>
    static constexpr Ops kOps{
        [](void* room, Args&&... args) -> R { return std::invoke(Get<D>(room), std::forward<Args>(args)...); },
        [](void* to, const void* from) { Emplace<D>(to, static_cast<const D&>(Get<D>(const_cast<void*>(from)))); },
        [](void* to, void* from) noexcept {
            if constexpr (kFits<D>) {
                ::new (to) D(std::move(Get<D>(from)));
                Get<D>(from).~D();
            } else {
                ::new (to) D*(*std::launder(static_cast<D**>(from)));
            }
        },
        [](void* room) noexcept {
            if constexpr (kFits<D>)
                Get<D>(room).~D();
            else
                delete &Get<D>(room);
        },
    };

    void Reset() {
        if (ops_ != nullptr) std::exchange(ops_, nullptr)->destroy(room_);
    }

    const Ops* ops_ = nullptr;
    alignas(std::max_align_t) std::byte room_[Size < sizeof(void*) ? sizeof(void*) : Size]{};
};

}  // namespace engine
