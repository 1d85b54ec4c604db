#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Leaves its event when destroyed (or on Leave); holds nothing once the event is gone.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> state, void (*leave)(void*, uint64_t), uint64_t id)
        : state_(std::move(state)), leave_(leave), id_(id) {}
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Leave();
            state_ = std::move(other.state_);
            leave_ = other.leave_;
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Leave(); }

    void Leave() {
        if (id_ == 0) return;
        if (auto state = state_.lock()) leave_(state.get(), id_);
        id_ = 0;
        state_.reset();
    }
    bool Active() const { return id_ != 0 && !state_.expired(); }

private:
    std::weak_ptr<void> state_;
    void (*leave_)(void*, uint64_t) = nullptr;
    uint64_t id_ = 0;
};

// Multicast callbacks. A handler joins for as long as the subscription Join gives lives: hold
// it as a member of the listening object (`sub_ = event.Join(...)`), so the listener leaves
// with it and nothing is undone by hand. Handlers may join and leave while the event is being
// raised: one that joins is first called by the next raise, one that leaves is not called again.
// A handler that throws is logged and the others still run.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The handler list is made by the first Join: most events of an object never get one.
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Joins for as long as the returned subscription lives.
    [[nodiscard]] Subscription Join(Handler handler) {
        if (!state_) state_ = std::make_shared<State>();
        uint64_t id = ++state_->nextId;
        state_->entries.push_back(Entry{id, std::move(handler)});
        return Subscription(std::weak_ptr<void>(std::static_pointer_cast<void>(state_)), &LeaveThunk, id);
    }
    // Drops every handler (their subscriptions then hold nothing): for the event's owner.
    void Clear() {
        if (!state_) return;
        for (Entry& e : state_->entries) e.removed = true;
        Compact();
    }
    bool Empty() const { return Count() == 0; }
    int Count() const {
        int n = 0;
        if (!state_) return n;
        for (const Entry& e : state_->entries) n += e.removed ? 0 : 1;
        return n;
    }

    // Calls every joined handler in joining order.
    void Invoke(Args... args) {
        if (!state_) return;
        std::shared_ptr<State> keep = state_;
        State& s = *keep;
        ++s.raising;
        size_t count = s.entries.size();
        for (size_t i = 0; i < count && i < s.entries.size(); ++i) {
            if (s.entries[i].removed) continue;
            Handler handler = s.entries[i].handler;  // a copy: the handler may leave while running
            try {
                handler(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("exception in event handler: ") + ex.what(), "Event::Invoke");
            } catch (...) {
                Log::Error("unknown exception in event handler", "Event::Invoke");
            }
        }
        --s.raising;
        if (s.raising == 0) CompactState(s);
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool removed = false;
    };
    struct State {
        std::vector<Entry> entries;
        uint64_t nextId = 0;
        int raising = 0;
    };

    static void LeaveThunk(void* state, uint64_t id) { Leave(static_cast<State*>(state), id); }
    static void Leave(State* s, uint64_t id) {
        for (Entry& e : s->entries) {
            if (e.id == id) e.removed = true;
        }
        if (s->raising == 0) CompactState(*s);
    }
    static void CompactState(State& s) {
        std::erase_if(s.entries, [](const Entry& e) { return e.removed; });
    }
    void Compact() {
        if (state_->raising == 0) CompactState(*state_);
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
