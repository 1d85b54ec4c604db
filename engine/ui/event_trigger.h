#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
};

// Calls listeners for pointer events on its object; entries are added at run time (the hold
// buttons add press and release). It takes every kind of event, drags included, so a list
// under it does not scroll from it.
class EventTrigger final : public Component,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler,
                           public ISubmitHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        UiEvent<BaseEventData&> callback;
    };

    explicit EventTrigger(GameObject& owner) : Component(owner) {}

    // Adds an entry for the event kind and returns it (add listeners to its callback).
    Entry& AddEntry(EventTriggerType type);
    // Adds an entry with one listener wired for the trigger's whole life (the scene's wiring).
    Entry& AddListener(EventTriggerType type, std::function<void(BaseEventData&)> listener);
    // Adds an entry whose one listener stays for as long as the returned subscription lives.
    [[nodiscard]] Subscription Join(EventTriggerType type, std::function<void(BaseEventData&)> listener);
    const std::vector<std::unique_ptr<Entry>>& Triggers() const { return triggers_; }
    void ClearTriggers() { triggers_.clear(); }

    void OnPointerEnter(PointerEventData& data) override { Raise(EventTriggerType::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Raise(EventTriggerType::PointerExit, data); }
    void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override {
        Raise(EventTriggerType::InitializePotentialDrag, data);
    }
    void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { Raise(EventTriggerType::Drop, data); }
    void OnSubmit(BaseEventData& data) override { Raise(EventTriggerType::Submit, data); }

private:
    void Raise(EventTriggerType type, BaseEventData& data);

    std::vector<std::unique_ptr<Entry>> triggers_;
};

}  // namespace engine
