#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// Behaviours in registration order, walked once per frame phase. Behaviours join and leave at
// any time, also while the list is walked: one that joins behind the walk's place is called in
// that walk, as it would be by a walk over every behaviour that skips those not taking part.
class BehaviourList {
public:
    void Add(Behaviour& behaviour);
    void Remove(Behaviour& behaviour);
    size_t Size() const { return entries_.size() - gaps_ + joining_.size(); }

    // Calls f on each behaviour in the list when the walk reaches it. When f throws, failed is
    // called from inside the handler with the behaviour it was called on, and the walk goes on.
    template <typename F, typename Failed>
    void Walk(F&& f, Failed&& failed) {
        if (walking_) {
            // A walk from inside a walk (the World makes none) sees the list as it stands.
            for (size_t i = 0; i < entries_.size(); ++i) {
                if (Behaviour* b = entries_[i].behaviour) Call(f, failed, *b);
            }
            return;
        }
        Settle();
        walking_ = true;
        // The list only changes here while walked: those joining meanwhile wait in joining_ and
        // are put in place once the call that joined them returns, so the loop keeps its place
        // and the list's bounds in registers. One handler around the whole loop keeps it tight.
        Entry* entries = entries_.data();
        size_t count = entries_.size();
        size_t i = 0;
        while (i < count) {
            Behaviour* b = nullptr;
            try {
                for (; i < count; ++i) {
                    // A few ahead: the objects are many and seldom all in the cache.
                    if (i + Ahead < count) __builtin_prefetch(entries[i + Ahead].behaviour);
                    b = entries[i].behaviour;
                    if (b == nullptr) continue;
                    f(*b);
                    if (!joining_.empty()) [[unlikely]] {
                        i = Join(i);
                        entries = entries_.data();
                        count = entries_.size();
                    }
                }
            } catch (...) {
                failed(*b);
                if (!joining_.empty()) {
                    i = Join(i);
                    entries = entries_.data();
                    count = entries_.size();
                }
                ++i;
            }
        }
        walking_ = false;
    }

private:
    static constexpr size_t Ahead = 8;
    struct Entry {
        Behaviour* behaviour;  // null: left since the list was last settled
        uint64_t order;
    };
    // Entry of the behaviour, by its order (gaps keep theirs, so the entries stay sorted).
    Entry* Find(const Behaviour& behaviour);
    // Drops the gaps and merges those waiting to join.
    void Settle();
    // Puts those that joined during the call at place i into place; returns where that call's
    // behaviour now is.
    size_t Join(size_t i);
    template <typename F, typename Failed>
    static void Call(F& f, Failed& failed, Behaviour& b) {
        try {
            f(b);
        } catch (...) {
            failed(b);
        }
    }

    std::vector<Entry> entries_;
    std::vector<Entry> joining_;  // joined since the list was last settled, in any order
    std::vector<Entry> scratch_;
    size_t gaps_ = 0;
    size_t hint_ = 0;  // where Find last found one
    bool walking_ = false;
};

}  // namespace engine
