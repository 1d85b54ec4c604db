/*
 * Drives the UI once a frame through two world hooks. The input hook takes the pointer samples,
 * finds the topmost graphic under each and turns the changes into enter, exit, down, drag, drop,
 * up and click calls, keeping per-pointer state in pointers_ until release. The late-update hook
 * lays out the branches marked since the last pass. Both start from canvases_, the list that
 * canvases join and leave as they are enabled and disabled. Handlers can destroy objects, so
 * targets are held by Ref and read again after calls.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// After the input state has frozen the frame's touches.
constexpr int kInputOrder = 0;
constexpr int kLayoutOrder = 100;

GameObject* ParentObject(GameObject* g) {
    Transform* parent = g->GetTransform().Parent();
    return parent == nullptr ? nullptr : &parent->GetGameObject();
}
}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    world.Module<InputState>();
    inputHook_ = world.AddHook(FramePhase::Input, kInputOrder, [this] { Process(); });
    layoutHook_ = world.AddHook(FramePhase::LateUpdate, kLayoutOrder, [this] {
        // With no layout components the whole pass is skipped, including the sync of the canvases
        // and the polling of watched inputs.
        if (layoutComponents_ > 0) RebuildMarkedLayouts();
    });
}

EventSystem::~EventSystem() {
    // Both hooks capture this, so they must not outlive the object.
    world_.RemoveHook(inputHook_);
    world_.RemoveHook(layoutHook_);
}

EventSystem& EventSystem::Current() {
    return World::Current().Module<EventSystem>();
}

uint64_t EventSystem::RegisterCanvas(Canvas& canvas) {
    // Dropping an earlier entry first keeps a canvas listed once, under its newest index.
    UnregisterCanvas(canvas);
    canvases_.emplace_back(Ref<Canvas>(canvas), ++nextCanvas_);
    return nextCanvas_;
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    // Entries whose canvas no longer exists are swept out along the way.
    std::erase_if(canvases_, [&](const auto& entry) { return entry.first.Raw() == &canvas || !entry.first; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    struct Hit {
        RaycastResult result;
        uint64_t canvas;
    };
    std::vector<Hit> hits;
    for (const auto& [ref, index] : canvases_) {
        Canvas* canvas = ref.Get();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // A canvas in the world needs a camera to meet the screen; headless, pointers reach
        // only screen-space canvases.
        if (canvas->renderMode == RenderMode::WorldSpace) continue;
        std::vector<RaycastResult> found;
        // Depth restarts at 0 for each root canvas, so depths compare only within one canvas; the
        // sort below therefore looks at the canvas index first.
        int depth = 0;
        Collect(canvas->GetGameObject(), screenPoint, canvas->sortingOrder, depth, found);
        for (RaycastResult& r : found) hits.push_back(Hit{r, index});
    }
    // Topmost first: higher sort order, then later registration, then greater depth. Graphics on
    // the same object tie on all three, and the stable sort keeps them in component order.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        if (a.canvas != b.canvas) return a.canvas > b.canvas;
        return a.result.depth > b.result.depth;
    });
    std::vector<RaycastResult> out;
    out.reserve(hits.size());
    for (Hit& h : hits) out.push_back(h.result);
    return out;
}

// Walks a branch in drawing order, parents before children. The sort order is passed by value, so
// a nested canvas's override reaches only its own branch, while depth is shared by reference and
// keeps counting across siblings: a parent gets 1, its first child 2, that child's child 3 and the
// second child 4.
void EventSystem::Collect(GameObject& object, Vector2 point, int sortingOrder, int& depth,
                          std::vector<RaycastResult>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroying()) return;
    if (Canvas* nested = object.GetComponent<Canvas>()) {
        if (!nested->Enabled()) return;  // a switched-off canvas hides its branch
        if (!nested->IsRootCanvas() && nested->overrideSorting) sortingOrder = nested->sortingOrder;
    }
    if (RectMask* mask = object.GetComponent<RectMask>(); mask != nullptr && mask->Enabled()) {
        // Returning here drops the children too, even those whose own rectangles contain the
        // point.
        if (!RectTransform::Of(object).ContainsScreenPoint(point)) return;  // clipped away
    }
    ++depth;
    for (Graphic* g : object.GetComponents<Graphic>()) {
        if (!g->Enabled() || !g->raycastTarget) continue;
        // Only this object's graphics are skipped: the children are still visited, since a group
        // further down may ignore its parents and let pointers through.
        if (!CanvasGroup::AllowsRaycast(object)) continue;
        if (!g->Raycast(point)) continue;
        out.push_back(RaycastResult{Ref<GameObject>(object), g, sortingOrder, depth});
    }
    Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) Collect(t.GetChild(i)->GetGameObject(), point, sortingOrder, depth, out);
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject.Get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // The stored hit is a reference, so this turns false once the object under the pointer is
    // gone, as it is for an unknown pointer.
    return it != pointers_.end() && it->second.pointerCurrentRaycast;
}

// The result points into pointers_, whose entry is erased when the pointer is released, so it must
// not be kept beyond that.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::Submit(GameObject& target) {
    BaseEventData data;
    // The result is null when nothing up the hierarchy handles the event, and also when the
    // handler destroyed its own object.
    return ExecuteEvents::ExecuteHierarchy<ISubmitHandler>(&target, data, &ISubmitHandler::OnSubmit) != nullptr;
}

void EventSystem::RebuildLayouts() {
    // The references are copied first, so canvases may register or unregister during the rebuild
    // without disturbing the loop.
    std::vector<Ref<Canvas>> roots;
    for (const auto& entry : canvases_) roots.push_back(entry.first);
    for (const Ref<Canvas>& ref : roots) {
        Canvas* canvas = ref.Get();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(canvas->GetGameObject()));
    }
}

namespace {

// Whether a layout group on the rectangle places its children (so a child's change is its too).
bool LaysOutChildren(const RectTransform& rect) {
    for (const auto& c : rect.GetGameObject().Components()) {
        if (c->IsDestroying()) continue;
        if (const LayoutGroup* group = c->As<LayoutGroup>(); group != nullptr && group->Enabled()) return true;
    }
    return false;
}

// The canvas at the top of the rectangle's tree, or null outside any.
const Canvas* TopCanvas(const RectTransform& rect) {
    const Canvas* top = nullptr;
    for (const Transform* t = &rect.GetTransform(); t != nullptr; t = t->Parent()) {
        if (const Canvas* c = t->GetGameObject().GetComponent<Canvas>()) top = c;
    }
    return top;
}

}  // namespace

// Queues the branch that has to be laid out again when this rectangle changes. A change can move
// siblings wherever a parent lays out its children, so the mark climbs through such parents: for a
// label in a row in a column, both with enabled layout groups, the column is marked. Requests made
// without layout components or while layingOut_ is above zero are dropped, not queued.
void EventSystem::MarkLayoutForRebuild(RectTransform& rect) {
    if (layoutComponents_ == 0 || layingOut_ > 0) return;
    RectTransform* root = &rect;
    for (RectTransform* p = root->ParentRect(); p != nullptr && LaysOutChildren(*p); p = p->ParentRect()) root = p;
    // The flag keeps a branch in marked_ once, however many of its rectangles change in a frame.
    if (root->layoutMarked_) return;
    root->layoutMarked_ = true;
    marked_.emplace_back(root);
}

void EventSystem::WatchLayoutInput(Component& owner, LayoutInput& input) {
    // The input is held by plain pointer and used only after the owner's reference resolves, so it
    // must live as long as the owner.
    watched_.emplace_back(Ref<Component>(owner), &input);
}

void EventSystem::UnwatchLayoutInput(const Component& owner) {
    std::erase_if(watched_, [&](const auto& entry) { return entry.first.Raw() == &owner || !entry.first; });
}

// Works in a fixed order: sync the canvases, poll the watched inputs, drop branches nested in
// other marked ones, then lay out the rest. The first two steps can add marks, so they come before
// the test for an empty list.
void EventSystem::RebuildMarkedLayouts() {
    // A new screen size reaches the root canvases' rectangles (and marks them) before anything
    // is laid out.
    for (const auto& entry : canvases_) {
        if (Canvas* canvas = entry.first.Get(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
            RectTransform::Of(canvas->GetGameObject()).Sync();
        }
    }
    // Indexing rather than iterating stays valid should ValuesChanged() cause an entry to be
    // added.
    for (size_t i = 0; i < watched_.size(); ++i) {
        Component* owner = watched_[i].first.Get();
        if (owner == nullptr || owner->IsDestroying()) continue;
        if (watched_[i].second->ValuesChanged()) MarkLayoutForRebuild(RectTransform::Of(owner->GetGameObject()));
    }
    if (marked_.empty()) return;
    // Branches marked while these are laid out (by a hook along the way) wait for the next frame.
    marking_.swap(marked_);
    // A branch inside another marked one is laid out with it.
    for (Ref<RectTransform>& ref : marking_) {
        RectTransform* root = ref.Get();
        if (root == nullptr) continue;
        // The climb goes past unmarked ancestors up to the root. If A holds B and B holds C, all
        // marked, C still finds A after B has been dropped and its flag cleared. That works
        // because surviving branches keep their flags until the next loop.
        for (const RectTransform* p = root->ParentRect(); p != nullptr; p = p->ParentRect()) {
            if (!p->layoutMarked_) continue;
            root->layoutMarked_ = false;
            ref.Reset();
            break;
        }
    }
    for (const Ref<RectTransform>& ref : marking_) {
        RectTransform* root = ref.Get();
        if (root == nullptr) continue;
        // Cleared before the checks and the layout, so a branch skipped as inactive can be marked
        // again later.
        root->layoutMarked_ = false;
        if (!root->GetGameObject().ActiveInHierarchy() || root->IsDestroying()) continue;
        // Only what lies on an enabled canvas is laid out, as a pass over the canvases would.
        const Canvas* canvas = TopCanvas(*root);
        if (canvas == nullptr || !canvas->IsActiveAndEnabled()) continue;
        LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    }
    // The list must be empty before the next swap, or old branches would return to marked_;
    // clearing also keeps its storage for reuse.
    marking_.clear();
}

void EventSystem::Process() {
    if (!sendPointerEvents) return;
    // The loop works on its own list of samples, so handlers that affect the input state do not
    // disturb it.
    const std::vector<PointerSample> samples = world_.Module<InputState>().Pointers();
    for (const PointerSample& sample : samples) ProcessSample(sample);
}

// Carries one pointer through a frame: press, enter and exit, drag, release. A sample that is both
// pressed and released runs the whole sequence in this one call. Press() zeroes the delta, so no
// drag starts in the frame of the press.
void EventSystem::ProcessSample(const PointerSample& sample) {
    PointerEventData& data = pointers_[sample.pointerId];
    data.pointerId = sample.pointerId;
    data.position = sample.position;
    data.delta = sample.delta;
    data.used = false;
    // Handlers may destroy what the pointer is over: every use reads it through the reference.
    const Ref<GameObject> current(Raycast(sample.position));
    data.pointerCurrentRaycast = current;
    if (sample.pressed) Press(data, current);
    EnterExit(data, current.Get());
    if (data.pressed) Drag(data);
    if (sample.released) {
        Release(data, current);
        // The pointer ceases to exist, so whatever it was over hears an exit before the entry is
        // erased; the next sample with this id starts from fresh state.
        EnterExit(data, nullptr);
        pointers_.erase(sample.pointerId);
    }
}

void EventSystem::Press(PointerEventData& data, const Ref<GameObject>& current) {
    data.eligibleForClick = true;
    data.delta = Vector2(0, 0);
    data.dragging = false;
    // Set before the handlers run, so OnInitializePotentialDrag() can clear it to have the drag
    // begin at the first movement.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pressed = true;
    // Entering before the down event lets handlers hear enter first; the later call in
    // ProcessSample() then finds nothing changed unless the object is gone.
    EnterExit(data, current.Get());
    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current.Get(), data, &IPointerDownHandler::OnPointerDown);
    // An object that handles clicks but not presses still has to be remembered here, or Release()
    // would have nothing to match the click against.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.Get());
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = current;
    data.clickCount = 1;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current.Get());
    data.pointerDrag = Ref<GameObject>(drag);
    if (drag != nullptr) {
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void EventSystem::Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr) return;
    const bool moving = data.delta.x != 0 || data.delta.y != 0;
    if (!moving) return;
    if (!data.dragging) {
        const Vector2 travel = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a travel of (6, 8) gives 100,
        // which is not below 100, so the drag begins.
        if (data.useDragThreshold && glm::dot(travel, travel) < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so OnBeginDrag() still sees dragging as false.
        data.dragging = true;
    }
    // A drag taken by another object (a list under a button) cancels the press and its click.
    if (data.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again because OnBeginDrag() or OnPointerUp() may have destroyed the dragged object.
    if (GameObject* target = data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IDragHandler>(target, data, &IDragHandler::OnDrag);
    }
}

// Ends a press in the order up, click, drop, end drag, so the dragged object hears the end after
// the drop target has had its turn.
void EventSystem::Release(PointerEventData& data, const Ref<GameObject>& current) {
    const Ref<GameObject> pressed = data.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed.Get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current.Get());
    // A click needs the nearest click handler under the pointer now to be the object pressed
    // earlier. If a child took the press and only its parent handles clicks, the two differ and no
    // click is sent.
    if (pressed.Get() != nullptr && pressed.Get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed.Get(), data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.pointerDrag && data.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current.Get(), data, &IDropHandler::OnDrop);
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    }
    // The state is reset before ProcessSample() sends the final exits, so exit handlers see a
    // pointer that is no longer pressed or dragging.
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.pressed = false;
    data.eligibleForClick = false;
}

// Moves the pointer from one object to another, telling the ancestors as well. Going from A to B
// inside the same row, A hears exit and B hears enter, while the row and its parents hear nothing.
// Both lists run from the deepest object upward.
void EventSystem::EnterExit(PointerEventData& data, GameObject* current) {
    GameObject* old = data.pointerEnter.Get();
    if (old == current) return;
    // The deepest object both chains share hears neither exit nor enter.
    GameObject* common = nullptr;
    for (GameObject* a = old; a != nullptr && common == nullptr; a = ParentObject(a)) {
        for (GameObject* b = current; b != nullptr; b = ParentObject(b)) {
            if (a == b) {
                common = a;
                break;
            }
        }
    }
    // Both chains are gathered before any handler runs, so handlers that reparent or destroy
    // objects cannot change who is told.
    std::vector<Ref<GameObject>> exits;
    for (GameObject* g = old; g != nullptr && g != common; g = ParentObject(g)) exits.emplace_back(g);
    std::vector<Ref<GameObject>> enters;
    for (GameObject* g = current; g != nullptr && g != common; g = ParentObject(g)) enters.emplace_back(g);
    for (const Ref<GameObject>& g : exits) {
        ExecuteEvents::Execute<IPointerExitHandler>(g.Get(), data, &IPointerExitHandler::OnPointerExit);
    }
    // Updated between the two loops: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    data.pointerEnter = Ref<GameObject>(current);
    for (const Ref<GameObject>& g : enters) {
        ExecuteEvents::Execute<IPointerEnterHandler>(g.Get(), data, &IPointerEnterHandler::OnPointerEnter);
    }
}

}  // namespace engine
