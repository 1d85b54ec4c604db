/*
 * Plays tweens from an absolute elapsed time. Render turns that time into a loop index and a
 * progress value, then passes the eased progress to apply or, for a sequence, has RenderSequence
 * place each child on the timeline. Tween and Sequence are handles to a shared TweenCore, and
 * their calls do nothing when the handle is empty. User callbacks may kill a tween midway, so
 * Alive is tested again between steps.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/sequence.h"

namespace engine {

float TweenCore::FullDuration() const {
    // Endless tweens (negative loops) count as one pass, which keeps the length finite: 2 s with 3
    // loops gives 6, with -1 gives 2.
    return duration * static_cast<float>(loops < 0 ? 1 : loops);
}

void TweenCore::Start() {
    if (started) return;
    // Set before the callbacks run, so a nested Start returns at once.
    started = true;
    if (begin) begin();
    if (onStart) onStart();
}

void TweenCore::Kill() {
    if (killed) return;
    // Set first, so a Kill made from onKill does not recurse.
    killed = true;
    if (onKill) onKill();
    for (Child& c : children) {
        if (c.tween) c.tween->Kill();
    }
}

void TweenCore::Render(float elapsedTotal) {
    if (!Alive()) return;  // its target may be gone: touch nothing
    Start();
    if (!Alive()) return;
    elapsed = elapsedTotal;
    int loop = 0;
    float local = 1;
    if (duration > 0) {
        // With duration 2 and 3 loops, 5 s gives loop 2 at 0.5. At 6 s the index would be 3, so it
        // is held at loop 2 with progress 1, showing the end rather than a new start.
        loop = static_cast<int>(std::floor(elapsedTotal / duration));
        local = (elapsedTotal - static_cast<float>(loop) * duration) / duration;
        if (loops >= 0 && loop >= loops) {
            loop = loops - 1;
            local = 1;
        }
    } else if (loops > 0) {
        // A zero-length tween keeps progress 1, but its last loop index still decides the Yoyo
        // direction.
        loop = loops - 1;
    }
    bool wrapped = loop != lastLoop;
    if (wrapped && onStepComplete) onStepComplete();
    lastLoop = loop;
    float t = local;
    // Odd loops run backwards: 0.25 becomes 0.75. Mirroring before easing retraces the same curve.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    if (isSequence) {
        RenderSequence(t * duration, wrapped);
    } else if (apply) {
        apply(EvaluateEase(ease, t), t, loopType == LoopType::Incremental ? loop : 0);
    }
    if (onUpdate && Alive()) onUpdate();
}

void TweenCore::RenderSequence(float local, bool wrapped) {
    if (wrapped) {
        // A new loop: rewind the children, latest first, so each shows its start.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            // Going backwards lets the earliest child write last when several drive the same
            // value. Children that never started have nothing to rewind.
            if (it->tween && it->tween->started) it->tween->Render(0);
        }
        // Below every position on the timeline, so callbacks at 0 can fire again in the new loop.
        sequenceTime = -1;
    }
    float previous = sequenceTime;
    sequenceTime = local;
    for (Child& c : children) {
        if (!Alive()) return;
        if (!c.tween) {
            // The window excludes its start and includes its end, so moving from 0.4 to 0.6 fires
            // a callback at 0.5 but does not repeat one at 0.4.
            bool crossed = c.at > previous && c.at <= local;
            if (c.at == 0 && previous < 0 && local >= 0) crossed = true;
            if (crossed && c.callback) c.callback();
            continue;
        }
        TweenCore& child = *c.tween;
        if (!child.Alive()) continue;
        float childLocal = local - c.at - child.delay;
        // An unstarted child waits for its time, but a started one is still drawn at 0 when the
        // playhead moves back before it.
        if (childLocal < 0 && !child.started) continue;
        float full = child.FullDuration();
        child.Render(std::clamp(childLocal, 0.0f, full));
        if (childLocal >= full && !child.complete) {
            // Marks completion without Finish, so autoKill does not apply here and the child can
            // play again in the next loop. The flag clears once the playhead is back before the
            // child's end.
            child.complete = true;
            if (child.onComplete) child.onComplete();
        } else if (childLocal < full) {
            child.complete = false;
        }
    }
}

void TweenCore::Finish() {
    if (!Alive() || complete) return;
    delayDone = true;
    Render(FullDuration());
    complete = true;
    // Runs before the automatic Kill, so onComplete comes ahead of onKill.
    if (onComplete && Alive()) onComplete();
    if (autoKill) Kill();
}

Tween& Tween::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    if (core_) {
        // Zero would make the full duration zero, so it becomes a single pass.
        core_->loops = count == 0 ? 1 : count;
        core_->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    if (core_) core_->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetTarget(const void* target) {
    if (core_) core_->target = target;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    if (core_) core_->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (core_) core_->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (core_) core_->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (core_) core_->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (core_) core_->onKill = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core_) return;
    if (complete) core_->Finish();
    core_->Kill();
}

void Tween::Complete() {
    if (core_) core_->Finish();
}
void Tween::Pause() {
    if (core_) core_->paused = true;
}
void Tween::Play() {
    if (core_) core_->paused = false;
}

void Tween::Restart() {
    if (!core_ || core_->killed) return;
    // Clearing this makes begin and onStart run again on the next Render.
    core_->started = false;
    core_->complete = false;
    core_->delayDone = false;
    core_->delayElapsed = 0;
    core_->elapsed = 0;
    core_->lastLoop = 0;
    core_->paused = false;
    core_->sequenceTime = -1;
    for (auto it = core_->children.rbegin(); it != core_->children.rend(); ++it) {
        if (it->tween) {
            it->tween->started = false;
            it->tween->complete = false;
            it->tween->lastLoop = 0;
        }
    }
}

bool Tween::IsActive() const {
    return core_ && core_->Alive() && !core_->complete;
}
bool Tween::IsPlaying() const {
    return IsActive() && !core_->paused && core_->delayDone;
}

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return includeLoops ? core_->FullDuration() : core_->duration;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (!core_) return *this;
    // Read before Add extends the duration. Appending 2 s and then 1 s puts the second tween at 2,
    // where a following Join also lands.
    float at = core_->duration;
    core_->lastAppendAt = at;
    Add(at, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) Add(core_->lastAppendAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Add(std::max(0.0f, at), tween);
    return *this;
}

void Sequence::Add(float at, const Tween& tween) {
    // Adding a sequence to itself would make it own and render itself without end.
    if (!core_ || !tween.Shared() || tween.Shared() == core_) return;
    auto child = tween.Shared();
    child->inSequence = true;
    core_->children.push_back({child, at, nullptr});
    // The child's length is read once, here, so its delay, loops and duration should be set
    // beforehand. At 1 with delay 0.5 and length 2, the timeline reaches at least 3.5.
    core_->duration = std::max(core_->duration, at + child->delay + child->FullDuration());
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) core_->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!core_) return *this;
    seconds = std::max(0.0f, seconds);
    for (auto& c : core_->children) c.at += seconds;
    core_->duration += seconds;
    // Shifted too, so a later Join still lines up with the last appended tween.
    core_->lastAppendAt += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // Takes no time itself, so a tween appended next starts at the same moment.
    if (core_) core_->children.push_back({nullptr, core_->duration, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (core_) {
        core_->children.push_back({nullptr, std::max(0.0f, at), std::move(fn)});
        core_->duration = std::max(core_->duration, at);
    }
    return *this;
}

}  // namespace engine
