#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

// The state of one tween or sequence, owned by the TweenSystem and shared with handles.
struct TweenCore {
    uint64_t id = 0;
    const void* target = nullptr;  // what Kill(target) finds
    Ref<Object> guard;             // when set and gone, the tween dies quietly
    bool guarded = false;

    float duration = 0;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;

    bool paused = false, started = false, complete = false, killed = false, delayDone = false;
    bool inSequence = false;
    float delayElapsed = 0;
    float elapsed = 0;  // over all loops
    int lastLoop = 0;

    std::function<void()> onStart, onUpdate, onComplete, onKill, onStepComplete;
    std::function<void()> begin;                                     // takes the start values
    std::function<void(float eased, float linear, int loop)> apply;  // writes the value

    struct Child {
        std::shared_ptr<TweenCore> tween;  // null for a callback
        float at = 0;
        std::function<void()> callback;
    };
    bool isSequence = false;
    std::vector<Child> children;
    float lastAppendAt = 0;
    float sequenceTime = -1;  // position in the current loop at the last render

    // Room for a tween kind's own values (target, start and end), so that its begin and apply
    // capture only the core: small enough to be held without an allocation.
    template <class T>
    T& SetState(const T& value) {
        CheckState<T>();
        return *::new (static_cast<void*>(stateBytes)) T(value);
    }
    template <class T>
    T& State() {
        CheckState<T>();
        return *std::launder(reinterpret_cast<T*>(stateBytes));
    }

    // Seconds of all loops (one loop when infinite), delay excluded.
    float FullDuration() const;
    // Starts the tween if needed and shows it at elapsed seconds (delay excluded).
    void Render(float elapsedTotal);
    // Ends the tween on its final value (delay skipped), calling its completion.
    void Finish();
    bool Alive() const { return !killed && (!guarded || guard.Get() != nullptr); }
    void Kill();

private:
    template <class T>
    static constexpr void CheckState() {
        static_assert(sizeof(T) <= kStateSize && alignof(T) <= alignof(std::max_align_t) &&
                          std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                      "a tween's state is a small plain value");
    }
    static constexpr std::size_t kStateSize = 64;
    alignas(std::max_align_t) std::byte stateBytes[kStateSize]{};

    void Start();
    void RenderSequence(float local, bool wrapped);
};

// A handle to a running tween; every call is safe after the tween ended (it does nothing).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // The curve of the tween (kDefaultEase unless set).
    Tween& SetEase(Ease ease);
    // Waits seconds before starting (the start values are taken then).
    Tween& SetDelay(float seconds);
    // Plays count times (-1: forever), restarting, going back and forth or adding up.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on unscaled time (it goes on while the game is paused).
    Tween& SetUpdate(bool unscaledTime);
    // Whether the tween goes when it completes (else it can be restarted).
    Tween& SetAutoKill(bool autoKill);
    // What Tweens::Kill(target) finds.
    Tween& SetTarget(const void* target);
    // Callbacks: at the start (after the delay), each step, at completion, at each loop's end, when killed.
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween where it is (or on its end value when complete is set).
    void Kill(bool complete = false);
    // Jumps to the end value and calls the completion.
    void Complete();
    // Holds / resumes the tween where it is.
    void Pause();
    void Play();
    // From the start again (the start values are taken anew).
    void Restart();

    // Not killed and not finished.
    bool IsActive() const;
    // Active, not paused and past its delay.
    bool IsPlaying() const;
    bool IsComplete() const { return core_ && core_->complete; }
    // Seconds played (delay excluded) and the length with or without loops.
    float Elapsed() const { return core_ ? core_->elapsed : 0.0f; }
    float Duration(bool includeLoops = true) const;
    explicit operator bool() const { return IsActive(); }

    // The shared state (for the engine and sequences).
    TweenCore* Core() const { return core_.get(); }
    const std::shared_ptr<TweenCore>& Shared() const { return core_; }

protected:
    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
