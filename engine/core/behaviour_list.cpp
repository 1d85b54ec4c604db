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
    if (!walking_ && joining_.empty() && (entries_.empty() || entries_.back().order < entry.order)) {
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
    // Leavers come in runs (the behaviours of a hierarchy, a whole World going): next to the
    // last one found is looked at first.
    const size_t n = entries_.size();
    for (size_t k = hint_ > 0 ? hint_ - 1 : 0; k < n && k <= hint_ + 1; ++k) {
        if (entries_[k].behaviour == &behaviour) {
            hint_ = k;
            return &entries_[k];
        }
    }
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), behaviour.order_, Before<Entry>);
    if (at == entries_.end() || at->behaviour != &behaviour) return nullptr;
    hint_ = static_cast<size_t>(at - entries_.begin());
    return &*at;
}

size_t BehaviourList::Join(size_t i) {
    for (const Entry& entry : joining_) {
        // Into place, so the walk still reaches it when it joins behind the walk's place.
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry.order, Before<Entry>);
        if (at - entries_.begin() <= static_cast<std::ptrdiff_t>(i)) ++i;  // the walk has passed it
        entries_.insert(at, entry);
    }
    joining_.clear();
    return i;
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
