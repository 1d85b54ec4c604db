/*
 * Advances a World's tweens once per frame from an Update hook, then retires the finished ones for
 * reuse. Step moves a tween through Advance, which spends the delay, renders and completes; a
 * second pass drops dead cores from the list. A dropped core goes to the spares, or waits in the
 * held list while a handle still shares it, and NewCore draws on both. Kill and Complete only
 * change a core's state, so removal is left to the next Step.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine {

TweenSystem::TweenSystem(World& world) : world_(world) {
    hook_ = world.AddHook(FramePhase::Update, 10, [this] { Step(); });
}

TweenSystem::~TweenSystem() {
    world_.RemoveHook(hook_);
    // Handles may outlive the world: leave every tween dead, without calling back into it.
    for (auto& t : tweens_) {
        t->killed = true;
        // A completed child may have left the list while its sequence still holds it, so children
        // are marked too.
        for (auto& c : t->children) {
            if (c.tween) c.tween->killed = true;
        }
    }
}

Tween TweenSystem::Add(std::shared_ptr<TweenCore> core) {
    core->id = ++nextId_;
    tweens_.push_back(core);
    return Tween(std::move(core));
}

void TweenSystem::Step() {
    const float scaled = static_cast<float>(world_.time.deltaTime);
    const float unscaled = static_cast<float>(world_.time.unscaledDeltaTime);
    // Callbacks may add tweens; the count taken here leaves those for the next step.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the core alive if a callback grows the list and moves its storage.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->inSequence || !t->Alive() || t->paused || t->complete) continue;
        try {
            Advance(*t, t->unscaled ? unscaled : scaled);
        } catch (const std::exception& ex) {
            Log::Error(ex.what(), "tween callback");
            t->killed = true;
        }
    }
    // Kept in order; a finished core that only this list holds is kept for a next tween.
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore>& t = tweens_[i];
        if (t->guarded && t->guard.Get() == nullptr) t->killed = true;
        if (t->killed || (t->complete && t->autoKill) || (t->inSequence && !t->Alive())) {
            if (t.use_count() == 1)
                spare_.push_back(std::move(t));
            else
                held_.push_back(std::move(t));
            t.reset();
        } else {
            if (kept != i) tweens_[kept] = std::move(t);
            ++kept;
        }
    }
    tweens_.resize(kept);
}

void TweenSystem::ReclaimHeld() {
    size_t kept = 0;
    for (size_t i = 0; i < held_.size(); ++i) {
        if (held_[i].use_count() == 1)
            spare_.push_back(std::move(held_[i]));
        else if (kept != i)
            held_[kept++] = std::move(held_[i]);
        else
            ++kept;
    }
    held_.resize(kept);
}

std::shared_ptr<TweenCore> TweenSystem::NewCore() {
    if (spare_.empty()) ReclaimHeld();
    if (spare_.empty()) return std::make_shared<TweenCore>();
    std::shared_ptr<TweenCore> core = std::move(spare_.back());
    spare_.pop_back();
    *core = TweenCore{};
    return core;
}

void TweenSystem::Advance(TweenCore& t, float dt) {
    if (!t.delayDone) {
        t.delayElapsed += dt;
        if (t.delayElapsed < t.delay) return;
        // Time past the delay is carried over: with a delay of 0.5, 0.48 waited and a step of
        // 0.05, the tween starts at 0.03.
        dt = t.delayElapsed - t.delay;
        t.delayDone = true;
    }
    float elapsed = t.started ? t.elapsed + dt : dt;
    t.Render(elapsed);
    if (!t.Alive()) return;
    // Endless tweens have loops at -1 and never complete here.
    if (t.loops >= 0 && elapsed >= t.FullDuration()) {
        // Set before the callback, so that IsComplete already holds inside it.
        t.complete = true;
        if (t.onComplete) t.onComplete();
        if (t.autoKill) t.Kill();
    }
}

int TweenSystem::Kill(const void* target, bool complete) {
    int n = 0;
    // The size is read again on each pass, so tweens that a callback adds for the target are ended
    // as well.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->target != target || t->inSequence || !t->Alive()) continue;
        if (complete) t->Finish();
        t->Kill();
        ++n;
    }
    return n;
}

int TweenSystem::Complete(const void* target) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (t->target != target || t->inSequence || !t->Alive() || t->complete) continue;
        t->Finish();
        ++n;
    }
    return n;
}

void TweenSystem::KillAll() {
    // Works on a copy, so tweens added by a callback meanwhile are spared.
    auto all = tweens_;
    for (auto& t : all) t->Kill();
}

bool TweenSystem::IsTweening(const void* target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenCore>& t) {
        // A paused tween does not count here, though ActiveCount includes it.
        return t->target == target && !t->inSequence && t->Alive() && !t->complete && !t->paused;
    });
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return !t->inSequence && t->Alive() && !t->complete;
    }));
}

}  // namespace engine
