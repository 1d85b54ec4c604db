/*
 * Keeps a list of entries and, when a handler raises an event kind, invokes the callback of each
 * matching entry in the order they were added. Entries of the same kind are not merged.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    // Each entry is its own heap object, so the returned reference survives later growth of the
    // vector.
    triggers_.push_back(std::make_unique<Entry>());
    triggers_.back()->eventID = type;
    return *triggers_.back();
}

EventTrigger::Entry& EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData&)> listener) {
    Entry& entry = AddEntry(type);
    entry.callback.AddListener(std::move(listener));
    return entry;
}

Subscription EventTrigger::Join(EventTriggerType type, std::function<void(BaseEventData&)> listener) {
    return AddEntry(type).callback.Join(std::move(listener));
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& data) {
    // Listeners may add entries while this runs: walk by index over the entries there were.
    const size_t count = triggers_.size();
    for (size_t i = 0; i < count && i < triggers_.size(); ++i) {
        if (triggers_[i]->eventID == type) triggers_[i]->callback.Invoke(data);
    }
}

}  // namespace engine
