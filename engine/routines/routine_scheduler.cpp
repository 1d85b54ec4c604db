/*
 * Keeps started coroutines as records and resumes those whose wait is over on the pass they wait
 * for. Resume runs one to its next suspension and then deals with what it did: an exception, a
 * stop, an end or a child to await. Finish hands control straight back to a waiting parent.
 * Records are looked up again by id after a coroutine has run, since that code may start or stop
 * others. Ended records keep their slot until the outermost Run collects them, so indexes stay
 * valid during a pass.
 */
#include "engine/routines/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scenes/async_operation.h"

namespace engine {
namespace {

enum Pass { kFrame = 0, kFixed = 1, kEnd = 2 };

// The pass that can find a routine waiting so ready (-1: none, it waits for a child).
int8_t PassOf(WaitKind kind) {
    switch (kind) {
        case WaitKind::FixedStep:
            return kFixed;
        case WaitKind::EndOfFrame:
            return kEnd;
        case WaitKind::Child:
            return -1;
        default:
            return kFrame;
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (auto& r : records_) {
        if (r->handle) r->handle.destroy();
    }
    frames_->Abandon();
}

// The routine runs to its first suspension before Start returns, so the handle may already belong
// to a finished one.
RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    uint64_t id = Add(&owner, routine.Release(), 0);
    Resume(id);
    return RoutineHandle{id};
}

uint64_t RoutineScheduler::Add(Behaviour* owner, Routine::Handle handle, uint64_t parent) {
    std::unique_ptr<Record> r;
    if (spare_.empty()) {
        r = std::make_unique<Record>();
    } else {
        r = std::move(spare_.back());
        spare_.pop_back();
        *r = Record{};
    }
    // Ids start at 1 and only grow: 0 can mean no parent or child, and appending keeps records_
    // sorted for Find. A reused record gets a new id, so an old handle doesn't match it.
    r->id = ++nextId_;
    r->owner = owner;
    r->handle = handle;
    r->parent = parent;
    records_.push_back(std::move(r));
    return nextId_;
}

RoutineScheduler::Record* RoutineScheduler::Find(uint64_t id) {
    // Records stay in id order, so a binary search finds one.
    auto it = std::lower_bound(records_.begin(), records_.end(), id,
                               [](const std::unique_ptr<Record>& r, uint64_t v) { return r->id < v; });
    return (it != records_.end() && (*it)->id == id) ? it->get() : nullptr;
}

const RoutineScheduler::Record* RoutineScheduler::Find(uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

// A suspended routine counts as running; one marked stopped doesn't, even while its frame still
// waits to be destroyed.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Record* r = Find(handle.id);
    return r != nullptr && r->handle && !r->stopped;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& r) { return r->handle && !r->stopped; }));
}

void RoutineScheduler::Resume(uint64_t id) {
    Record* r = Find(id);
    // The running check keeps a routine that is already on the call stack from being resumed
    // again, which is undefined for a coroutine that isn't suspended.
    if (r == nullptr || !r->handle || r->stopped || r->running) return;
    const CallbackScope scope(r->owner);
    ++depth_;
    r->running = true;
    r->handle.resume();
    r = Find(id);  // records_ may have grown; the record itself has not moved
    r->running = false;
    --depth_;
    Routine::promise_type& p = r->handle.promise();
    // An exception ends the routine: it is logged and dropped here, and Finish then resumes a
    // waiting parent as after a normal end.
    if (p.exception) {
        try {
            std::rethrow_exception(p.exception);
        } catch (const std::exception& ex) {
            Log::Error(ex.what(), "routine on " + (r->owner ? r->owner->Name() : std::string("?")));
        } catch (...) {
            Log::Error("unknown exception", "routine");
        }
        p.exception = nullptr;
        Finish(id);
        return;
    }
    // StopTree could only mark the routine while it was executing. It has suspended now, so its
    // frame can be destroyed; the parent is not resumed.
    if (r->stopped) {
        r->handle.destroy();
        r->handle = {};
        ended_ = true;
        return;
    }
    if (r->handle.done()) {
        Finish(id);
        return;
    }
    if (p.kind == WaitKind::Child && p.child) {
        Routine::Handle child = p.child;
        p.child = {};
        uint64_t childId = Add(r->owner, child, id);
        // The link is set before the child runs, because the child may finish inside Resume and
        // Finish then resets it to 0. Set afterwards, it would tie the parent to an ended child.
        Find(id)->child = childId;
        Resume(childId);
    } else if (p.kind == WaitKind::Child) {
        p.kind = WaitKind::None;  // awaited an empty routine: carry on next frame
    }
    // A child that ended at once has already resumed this routine, which may since have finished
    // or begun another wait. The wait is therefore read from the promise as it stands now.
    r = Find(id);
    if (r == nullptr || !r->handle) return;
    const Routine::promise_type& waiting = r->handle.promise();
    r->pass = PassOf(waiting.kind);
    // Only scaled waits are noted, because Run compares until with world_.time.time. Real-time
    // waits leave 0 and are judged in Ready.
    r->until = waiting.kind == WaitKind::Seconds ? waiting.until : 0;
}

// Frees the frame, leaves the record for Collect, and resumes the parent within the same call
// instead of on a later pass.
void RoutineScheduler::Finish(uint64_t id) {
    Record* r = Find(id);
    if (r == nullptr) return;
    uint64_t parent = r->parent;
    if (r->handle) r->handle.destroy();
    r->handle = {};
    ended_ = true;
    if (parent == 0) return;
    Record* p = Find(parent);
    if (p == nullptr || !p->handle || p->stopped) return;
    p->child = 0;
    Resume(parent);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    StopTree(handle.id);
}

// Stops the awaited chain from its far end: if 1 awaits 2 and 2 awaits 3, the order is 3, 2, 1. A
// parent of the given routine is left alone.
void RoutineScheduler::StopTree(uint64_t id) {
    Record* r = Find(id);
    if (r == nullptr || !r->handle || r->stopped) return;
    if (r->child != 0) StopTree(r->child);
    r = Find(id);
    if (r->running) {
        r->stopped = true;  // destroyed once it suspends
        return;
    }
    r->stopped = true;
    r->handle.destroy();
    r->handle = {};
    ended_ = true;
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // Goes by index and reads the size anew, since destroying a frame runs destructors that could
    // add records.
    for (size_t i = 0; i < records_.size(); ++i) {
        Record* r = records_[i].get();
        if (r->owner == &owner && r->handle && !r->stopped) StopTree(r->id);
    }
    // Running ones too: they are stopped, and the owner may be gone before they suspend.
    for (auto& r : records_) {
        if (r->owner == &owner) r->owner = nullptr;
    }
}

bool RoutineScheduler::Ready(const Record& r, int pass) const {
    const TimeState& t = world_.time;
    const Routine::promise_type& p = r.handle.promise();
    if (r.child != 0) return false;
    switch (p.kind) {
        case WaitKind::None:
            // With p.frame at 10 the routine is not ready in frame 10 but is in frame 11.
            return pass == kFrame && t.frameCount > p.frame;
        case WaitKind::Seconds:
            // The small slack absorbs rounding in summed time: a wait until 2.0 is over at
            // 1.9999999995.
            return pass == kFrame && t.frameCount > p.frame && t.time + 1e-9 >= p.until;
        case WaitKind::RealSeconds:
            return pass == kFrame && t.frameCount > p.frame && t.realtimeSinceStartup + 1e-9 >= p.until;
        case WaitKind::FixedStep:
            return pass == kFixed && t.fixedStepCount > p.frame;
        case WaitKind::EndOfFrame:
            // Needs no frame check: Run visits a record at most once, so a routine waiting for the
            // end of frame again comes up in the next such pass.
            return pass == kEnd;
        case WaitKind::Until:
            return pass == kFrame && t.frameCount > p.frame && p.condition && p.condition() == p.conditionValue;
        case WaitKind::Async:
            // A null operation counts as done, so awaiting the null that LoadSceneAsync gives for
            // an unknown scene doesn't hang.
            return pass == kFrame && (!p.operation || p.operation->IsDone());
        case WaitKind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::Run(int pass) {
    ++depth_;
    // Records added during the pass lie beyond this count and are first looked at in a later pass.
    const size_t count = records_.size();
    for (size_t i = 0; i < count; ++i) {
        Record* r = records_[i].get();
        if (r->pass != pass || (r->until != 0 && world_.time.time + 1e-9 < r->until)) continue;
        if (!r->handle || r->running || r->stopped || r->handle.done()) continue;
        bool ready = false;
        try {
            ready = Ready(*r, pass);
        } catch (const std::exception& ex) {
            Log::Error(ex.what(), "routine wait condition");
            StopTree(r->id);
            continue;
        }
        if (ready) Resume(r->id);
    }
    --depth_;
    // A Run nested in a resumed routine must not collect, as the outer loop still indexes
    // records_.
    if (depth_ == 0) Collect();
}

void RoutineScheduler::RunFrame() {
    Run(kFrame);
}
void RoutineScheduler::RunFixedStep() {
    Run(kFixed);
}
void RoutineScheduler::RunEndOfFrame() {
    Run(kEnd);
}

void RoutineScheduler::Collect() {
    if (!ended_) return;
    ended_ = false;
    // Kept in order; the records of finished routines are kept for the next ones.
    size_t kept = 0;
    // Survivors slide down in order: with 2 ended, 1 2 3 4 becomes 1 3 4, and the record of 2 goes
    // to spare_.
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        if (!r.handle && !r.running) {
            spare_.push_back(std::move(records_[i]));
        } else {
            if (!r.handle) ended_ = true;  // still to collect once it is back
            if (kept != i) records_[kept] = std::move(records_[i]);
            ++kept;
        }
    }
    records_.resize(kept);
}

}  // namespace engine
