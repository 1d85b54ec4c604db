#include "engine/routines/invoke_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void InvokeScheduler::Add(Behaviour& owner, std::string name, double delay, double rate, std::function<void()> fn) {
    double now = world_.time.inFixedTimeStep ? world_.time.fixedTime : world_.time.time;
    calls_.push_back(Call{++nextSeq_, &owner, std::move(name), now + std::max(0.0, delay), rate, std::move(fn)});
}

void InvokeScheduler::AddByName(Behaviour& owner, std::string name, double delay, double rate) {
    Add(owner, std::move(name), delay, rate, {});
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view name) {
    for (Call& c : calls_) {
        if (c.owner == &owner && c.name == name) c.cancelled = true;
    }
}

void InvokeScheduler::CancelAll(const Behaviour& owner) {
    for (Call& c : calls_) {
        if (c.owner == &owner) c.cancelled = true;
    }
    if (running_ == 0) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

bool InvokeScheduler::Has(const Behaviour& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

bool InvokeScheduler::Has(const Behaviour& owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return !c.cancelled && c.owner == &owner; });
}

void InvokeScheduler::Run() {
    ++running_;
    const double now = world_.time.time;
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        if (calls_[i].cancelled || calls_[i].due > now + 1e-9) continue;
        // calls_ may grow while it runs, so the call runs from a copy; a call made once gives
        // its function up (its entry goes at the end of the pass). Entries keep their place
        // until then, so the name is read back from calls_[i] afterwards.
        const bool once = calls_[i].rate < 0;
        std::function<void()> fn = once ? std::move(calls_[i].fn) : calls_[i].fn;
        Behaviour* owner = calls_[i].owner;
        if (once) {
            calls_[i].cancelled = true;
        } else {
            // A zero rate repeats every frame rather than spinning.
            calls_[i].due = std::max(calls_[i].due + calls_[i].rate, calls_[i].rate > 0 ? 0.0 : now + 1e-6);
        }
        const CallbackScope scope(owner);
        try {
            if (fn) {
                fn();
            } else if (!owner->CallMethod(calls_[i].name)) {  // the name is read before the method runs
                Log::Warning("no method named " + calls_[i].name + " on " + owner->Name());
            }
        } catch (const std::exception& ex) {
            Log::Error(ex.what(), "delayed call " + calls_[i].name);
        } catch (...) {
            Log::Error("unknown exception", "delayed call " + calls_[i].name);
        }
    }
    --running_;
    if (running_ == 0) std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace engine
