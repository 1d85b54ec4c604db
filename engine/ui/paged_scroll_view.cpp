/*
 * Keeps a scroll view resting on whole pages by converting between page indexes and the scroll
 * view's normalized position. A drag records its starting page at the beginning; its end picks a
 * target, snaps there and reports a change. Pages are gathered afresh from the content on each
 * call, so indexes shift when children are shown, hidden or reordered.
 */
#include "engine/ui/paged_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

ScrollRect* PagedScrollView::Scroll() const {
    return GetGameObject().GetComponent<ScrollRect>();
}

bool PagedScrollView::Horizontal() const {
    ScrollRect* s = Scroll();
    // Horizontal wins when both directions are on, when neither is, and when there is no scroll
    // view.
    return s == nullptr || s->horizontal || !s->vertical;
}

std::vector<GameObject*> PagedScrollView::ChildObjects() const {
    std::vector<GameObject*> out;
    ScrollRect* s = Scroll();
    RectTransform* content = s == nullptr ? nullptr : s->content.Get();
    if (content == nullptr) return out;
    const Transform& t = content->GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->GetGameObject();
        // Tests the child's own active flag, so the pages still count while a parent is hidden.
        if (child.ActiveSelf() && !child.IsDestroying()) out.push_back(&child);
    }
    return out;
}

float PagedScrollView::PagePosition(int page, int count) const {
    // With 5 pages, page 1 sits at 0.25 horizontally and 0.75 vertically. A single page avoids the
    // division by zero.
    const float t = count > 1 ? static_cast<float>(page) / static_cast<float>(count - 1) : 0.0f;
    // Vertical pages run from the top down.
    return Horizontal() ? t : 1 - t;
}

int PagedScrollView::NearestPage() const {
    ScrollRect* s = Scroll();
    const int count = PageCount();
    if (s == nullptr || count <= 1) return 0;
    float t = Horizontal() ? s->HorizontalNormalizedPosition() : 1 - s->VerticalNormalizedPosition();
    // With 5 pages, 0.6 gives 2.4 and so page 2. The clamp covers positions beyond either end.
    return std::clamp(static_cast<int>(std::lround(t * static_cast<float>(count - 1))), 0, count - 1);
}

void PagedScrollView::GoToPage(int page) {
    Snap(page, true);
}

void PagedScrollView::Snap(int page, bool notify) {
    const int count = PageCount();
    if (count == 0) return;
    page = std::clamp(page, 0, count - 1);
    if (ScrollRect* s = Scroll()) {
        if (Horizontal()) {
            s->SetHorizontalNormalizedPosition(PagePosition(page, count));
        } else {
            s->SetVerticalNormalizedPosition(PagePosition(page, count));
        }
    }
    // Stored before notifying, so a listener that asks for CurrentPage gets the new page.
    currentPage_ = page;
    if (notify) onPageChanged.Invoke(page);
}

void PagedScrollView::OnBeginDrag(PointerEventData&) {
    startPage_ = currentPage_;
}

void PagedScrollView::OnEndDrag(PointerEventData& data) {
    const Vector2 travel = data.position - data.pressPosition;
    // Dragging towards the left (or upwards) brings the next page in.
    const float along = Horizontal() ? -travel.x : travel.y;
    int target = NearestPage();
    // A quick flick that did not reach half a page still turns one.
    if (target == startPage_ && std::abs(along) >= fastSwipeThreshold) target = startPage_ + (along > 0 ? 1 : -1);
    const int before = currentPage_;
    Snap(target, false);
    if (currentPage_ != before) onPageChanged.Invoke(currentPage_);
}

}  // namespace engine
