#pragma once

#include <vector>

#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect;

// Turns the scroll view on its object into pages, one per active child of the content: a drag
// ends on the nearest page, or on the next one in the swipe's direction when the finger
// travelled at least fastSwipeThreshold pixels without reaching it. Snapping is immediate.
class PagedScrollView final : public Component, public IBeginDragHandler, public IEndDragHandler {
public:
    explicit PagedScrollView(GameObject& owner) : Component(owner) {}

    // Called with the page index after GoToPage, and after a drag that ended on another page.
    UiEvent<int> onPageChanged;
    float fastSwipeThreshold = 100;

    // The pages: the content's active children in order.
    std::vector<GameObject*> ChildObjects() const;
    int PageCount() const { return static_cast<int>(ChildObjects().size()); }
    int CurrentPage() const { return currentPage_; }
    // Snaps to the page (clamped to the pages there are) and notifies.
    void GoToPage(int page);

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    ScrollRect* Scroll() const;
    bool Horizontal() const;
    float PagePosition(int page, int count) const;
    int NearestPage() const;
    void Snap(int page, bool notify);

    int currentPage_ = 0;
    int startPage_ = 0;
};

}  // namespace engine
