#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/math/types.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class Canvas;
class Graphic;
class LayoutInput;
class RectTransform;
struct PointerSample;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;  // draw order within the canvas tree (later is on top)
};

// Turns the frame's pointers into UI events: down, up, click, enter, exit, begin drag, drag,
// end drag and drop, on the topmost raycast target under each pointer. Hits are ordered by
// canvas sort order, then by the later-registered root canvas, then by hierarchy order (later
// siblings and children draw over earlier ones). Runs in the input phase after the input state;
// after LateUpdate it lays out again the branches of the canvases where something changed.
class EventSystem : public WorldModule {
public:
    explicit EventSystem(World& world);
    ~EventSystem() override;

    // The current World's event system.
    static EventSystem& Current();

    // Pixels a pointer must travel from its press before a drag begins.
    int pixelDragThreshold = 10;
    // Whether pointers are turned into events at all.
    bool sendPointerEvents = true;

    // Every raycast target under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    // The topmost object under the point, or null.
    GameObject* Raycast(Vector2 screenPoint);
    // Whether the pointer (a finger id, or -1 for the mouse) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The state of a pointer that is down, or null.
    const PointerEventData* GetPointer(int pointerId) const;
    // Sends a submit (the confirm key) to the object or the first parent that handles it.
    bool Submit(GameObject& target);

    // Canvases register while enabled; the index orders root canvases of equal sort order.
    uint64_t RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Lays out every enabled root canvas now.
    void RebuildLayouts();
    // Layout groups and fitters count themselves in and out, so frames without any skip the pass.
    void CountLayoutComponent(int delta) { layoutComponents_ += delta; }
    // Something the layout around the rectangle reads changed (its values, its children, a
    // text's size): after this frame's LateUpdate the branch that lays it out is worked out
    // again, from the highest parent up a chain of layout groups. The layout's own writes mark
    // nothing.
    void MarkLayoutForRebuild(RectTransform& rect);
    // Layout inputs ask to be watched while enabled (see LayoutInput).
    void WatchLayoutInput(Component& owner, LayoutInput& input);
    void UnwatchLayoutInput(const Component& owner);

private:
    friend class LayoutRebuilder;

    // The marked branches, after the watched inputs and the screen have had their say.
    void RebuildMarkedLayouts();
    void Process();
    void ProcessSample(const PointerSample& sample);
    void Press(PointerEventData& data, const Ref<GameObject>& current);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, const Ref<GameObject>& current);
    void EnterExit(PointerEventData& data, GameObject* current);
    void Collect(GameObject& object, Vector2 point, int sortingOrder, int& depth, std::vector<RaycastResult>& out);

    World& world_;
    uint64_t inputHook_ = 0;
    uint64_t layoutHook_ = 0;
    uint64_t nextCanvas_ = 0;
    int layoutComponents_ = 0;
    int layingOut_ = 0;  // layout passes running: what they write marks nothing
    std::vector<Ref<RectTransform>> marked_;
    std::vector<Ref<RectTransform>> marking_;  // the list being laid out, kept for its room
    std::vector<std::pair<Ref<Component>, LayoutInput*>> watched_;
    std::vector<std::pair<Ref<Canvas>, uint64_t>> canvases_;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
