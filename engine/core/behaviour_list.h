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
        callingOrder_ = 0;
        // The place is kept in a register rather than in the list: a join ahead of it (rare)
        // says how far it moved. One handler around the whole loop keeps the loop tight.
        size_t i = 0;
        while (i < entries_.size()) {
            try {
                for (; i < entries_.size(); ++i) {
                    // A few ahead: the objects are many and seldom all in the cache.
                    if (i + Ahead < entries_.size()) __builtin_prefetch(entries_[i + Ahead].behaviour);
                    Behaviour* b = entries_[i].behaviour;
                    if (b == nullptr) continue;
                    calling_ = b;
                    callingOrder_ = entries_[i].order;
                    f(*b);
                    if (shifted_ != 0) {
                        i += shifted_;
                        shifted_ = 0;
                    }
                }
            } catch (...) {
                i += shifted_ + 1;
                shifted_ = 0;
                failed(*calling_);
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
    template <typename F, typename Failed>
    static void Call(F& f, Failed& failed, Behaviour& b) {
        try {
            f(b);
        } catch (...) {
            failed(b);
        }
    }

    std::vector<Entry> entries_;
    std::vector<Entry> joining_;  // joined outside a walk, in any order
    std::vector<Entry> scratch_;
    size_t gaps_ = 0;
    // While walking: the behaviour being called, its order, and how many joined ahead of it.
    Behaviour* calling_ = nullptr;
    uint64_t callingOrder_ = 0;
    size_t shifted_ = 0;
    bool walking_ = false;
};

}  // namespace engine
