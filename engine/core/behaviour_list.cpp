#include "engine/core/behaviour_list.h"

#include <algorithm>

#include "engine/core/behaviour.h"

namespace engine {

namespace {

bool Before(const auto& entry, uint64_t order) {
    return entry.order < order;
}

}  // namespace

void BehaviourList::Add(Behaviour& behaviour) {
    const Entry entry{&behaviour, behaviour.order_};
    if (walking_) {
        // Into place at once, so the walk still reaches it when it joins ahead of it.
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.order, Before<Entry>);
        if (entry.order < callingOrder_) ++shifted_;  // the walk has passed its place
        entries_.insert(at, entry);
    } else if (joining_.empty() && (entries_.empty() || entries_.back().order < entry.order)) {
        entries_.push_back(entry);  // the newest behaviour: its place is the end
    } else {
        joining_.push_back(entry);
    }
}

void BehaviourList::Remove(Behaviour& behaviour) {
    if (Entry* e = Find(behaviour)) {
        e->behaviour = nullptr;
        ++gaps_;
        return;
    }
    const auto it =
        std::find_if(joining_.begin(), joining_.end(), [&](const Entry& e) { return e.behaviour == &behaviour; });
    if (it != joining_.end()) joining_.erase(it);
}

BehaviourList::Entry* BehaviourList::Find(const Behaviour& behaviour) {
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), behaviour.order_, Before<Entry>);
    return at != entries_.end() && at->behaviour == &behaviour ? &*at : nullptr;
}

void BehaviourList::Settle() {
    if (gaps_ > 0) {
        std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
        gaps_ = 0;
    }
    if (joining_.empty()) return;
    std::sort(joining_.begin(), joining_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    // Merged through a buffer kept from one settle to the next, so a steady frame allocates nothing.
    scratch_.clear();
    scratch_.reserve(entries_.size() + joining_.size());
    std::merge(entries_.begin(), entries_.end(), joining_.begin(), joining_.end(), std::back_inserter(scratch_),
               [](const Entry& a, const Entry& b) { return a.order < b.order; });
    entries_.swap(scratch_);
    joining_.clear();
}

}  // namespace engine
