/*
 * Checks the path from scripted pointer input through raycasts to the handlers on interface
 * objects. ScriptedInput queues presses, drags and releases, and stepping the World plays them
 * frame by frame while the EventSystem picks targets and sends events. The last argument of a
 * queued action is its delay in frames from the call, so each test steps at least one frame more
 * than its largest delay. Positions given to UiFactory are offsets from the parent's centre,
 * whereas input and raycasts use screen pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scripted_input.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_factory.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Notes every pointer event its object receives, with the pointer id and, for drags, the delta.
class EventJournal : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Takes the journal as a raw pointer and does not own it. The tests declare the journal before
    // the World, so it is destroyed after the components that write to it.
    EventJournal(GameObject& owner, Journal* journal) : Component(owner), journal_(journal) {}
    void OnPointerDown(PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("click", d); }
    void OnPointerEnter(PointerEventData& d) override { Note("enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("exit", d); }
    void OnBeginDrag(PointerEventData& d) override { Note("begin", d); }
    void OnDrag(PointerEventData& d) override {
        Note("drag", d);
        // Adds to the entry Note has just pushed, so it must come after that call. The delta is
        // cut to whole pixels, which turns a step of 20 into "drag#4(20)".
        journal_->back() += "(" + std::to_string(static_cast<int>(d.delta.x)) + ")";
    }
    void OnEndDrag(PointerEventData& d) override { Note("end", d); }

private:
    void Note(const char* what, const PointerEventData& d) {
        journal_->push_back(Name() + ":" + what + "#" + std::to_string(d.pointerId));
    }
    Journal* journal_;
};

struct Clicks {
    int count = 0;
    // The listener captures the address of this counter, so the counter must not be moved or
    // copied elsewhere while clicks are still expected. One counter can watch several buttons and
    // adds them up.
    void Watch(Button& b) {
        b.onClick.AddListener([this] { ++count; });
    }
};

// The middle of a 1920 by 1080 screen, where an object created at offset (0, 0) on a canvas lies.
const Vector2 kCentre{960, 540};

TEST(EventSystem, HitsFollowSortOrderHierarchyAndRaycastTargets) {
    World world;
    EventSystem& events = world.Module<EventSystem>();
    Canvas& hud = UiFactory::CreateCanvas("HUD", 0);
    Canvas& popups = UiFactory::CreateCanvas("Popups", 5);
    Button& under = UiFactory::CreateButton("under", hud.GetGameObject(), {0, 0}, {200, 200});
    Image& first = UiFactory::CreateImage("first", hud.GetGameObject(), {300, 0}, {100, 100});
    Image& second = UiFactory::CreateImage("second", hud.GetGameObject(), {300, 0}, {100, 100});
    // Added last, yet it belongs to the first image and so is drawn before the second one. Order
    // goes through the tree, parent, then its children, then the next sibling, and not by time of
    // creation.
    Image& child = UiFactory::CreateImage("child", first.GetGameObject(), {0, 0}, {50, 50});
    RectTransform& dialog = UiFactory::CreateRect("dialog", popups.GetGameObject(), {0, 0}, {400, 400});
    Image& cover = UiFactory::CreateImage("cover", dialog.GetGameObject(), {0, 0}, {400, 400});

    EXPECT_EQ(events.Raycast(kCentre), &cover.GetGameObject());  // the higher sort order is on top
    // The two hits are the cover and the button below it. The dialog rect between them has no
    // image and adds none.
    EXPECT_EQ(events.RaycastAll(kCentre).size(), 2u);
    EXPECT_EQ(events.Raycast({1260, 540}), &second.GetGameObject());  // the later sibling draws over
    second.raycastTarget = false;
    EXPECT_EQ(events.Raycast({1260, 540}), &child.GetGameObject());  // a child draws over its parent

    // From here on each way of letting a touch through is tried alone: the setting is changed,
    // checked and put back before the next, so no check passes because of an earlier one.
    cover.raycastTarget = false;
    EXPECT_EQ(events.Raycast(kCentre), &under.GetGameObject());
    cover.raycastTarget = true;
    CanvasGroup& group = dialog.GetGameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;  // a faded-out popup lets touches through
    EXPECT_EQ(events.Raycast(kCentre), &under.GetGameObject());
    group.blocksRaycasts = true;
    // Below the first canvas's order of 0, the whole popup canvas goes underneath, although its
    // objects were created later.
    popups.sortingOrder = -1;
    EXPECT_EQ(events.Raycast(kCentre), &under.GetGameObject());
    popups.sortingOrder = 5;
    popups.SetEnabled(false);
    EXPECT_EQ(events.Raycast(kCentre), &under.GetGameObject());
    popups.SetEnabled(true);
    dialog.GetGameObject().SetActive(false);
    EXPECT_EQ(events.Raycast(kCentre), &under.GetGameObject());
}

TEST(EventSystem, ACoverBlocksTheButtonUnderIt) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD", 0);
    Canvas& popups = UiFactory::CreateCanvas("Popups", 1);
    Clicks clicks;
    clicks.Watch(UiFactory::CreateButton("fire", hud.GetGameObject(), {0, 0}, {200, 200}));
    Image& cover = UiFactory::CreateImage("cover", popups.GetGameObject(), {0, 0}, {1920, 1080});
    ScriptedInput& script = world.Module<ScriptedInput>();
    script.Tap(kCentre);
    world.Step(3);
    EXPECT_EQ(clicks.count, 0);
    // The same tap now reaches the button, which shows that the cover alone had stopped it the
    // first time.
    cover.GetGameObject().SetActive(false);
    script.Tap(kCentre);
    world.Step(3);
    EXPECT_EQ(clicks.count, 1);
}

TEST(EventSystem, ClickNeedsPressAndReleaseOnTheButtonWithoutADragTakingIt) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Clicks clicks;
    Button& button = UiFactory::CreateButton("play", hud.GetGameObject(), {0, 0}, {200, 100});
    clicks.Watch(button);
    ScriptedInput& script = world.Module<ScriptedInput>();

    script.Tap(kCentre);
    world.Step(3);
    EXPECT_EQ(clicks.count, 1);

    // A small wobble under the drag threshold still clicks.
    script.Press(kCentre);
    // The arguments are start, end, number of steps, pointer id and delay. This one moves 5 pixels
    // in one step on the frame after the press.
    script.Drag(kCentre, kCentre + Vector2(5, 0), 1, 0, 1);
    script.Release(0, 2);
    world.Step(4);
    EXPECT_EQ(clicks.count, 2);

    // Released off the button: no click.
    script.Press(kCentre);
    // The button reaches 100 pixels to each side of the centre, so a finger 300 pixels away is
    // well outside it when it lifts.
    script.Drag(kCentre, kCentre + Vector2(300, 0), 2, 0, 1);
    script.Release(0, 3);
    world.Step(5);
    EXPECT_EQ(clicks.count, 2);

    // Not interactable, directly or through a canvas group: no click.
    button.SetInteractable(false);
    script.Tap(kCentre);
    world.Step(3);
    button.SetInteractable(true);
    // The group sits on the canvas, above the button, so the tap must be refused because of an
    // ancestor while the button's own flag is on again.
    CanvasGroup& group = hud.GetGameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    script.Tap(kCentre);
    world.Step(3);
    EXPECT_EQ(clicks.count, 2);
    group.interactable = true;
    // Both calls reach the listeners without any pointer: Submit goes through the button and
    // Invoke fires the event directly, which takes the count from 2 to 4.
    button.Submit();
    button.onClick.Invoke();
    EXPECT_EQ(clicks.count, 4);
}

TEST(EventSystem, ADragOfTheListUnderAButtonCancelsItsClick) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    RectTransform& view = UiFactory::CreateRect("view", hud.GetGameObject(), {0, 0}, {400, 200});
    view.GetGameObject().AddComponent<Image>();
    view.GetGameObject().AddComponent<RectMask>();
    ScrollRect& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = UiFactory::CreateRect("content", view.GetGameObject(), {0, 0}, {1200, 200});
    // Anchor and pivot at the left edge make an anchored x of 0 line the content up with the
    // view's left side. A list scrolled to the left then has a negative x.
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetAnchoredPosition({0, 0});
    scroll.content = Ref<RectTransform>(&content);
    scroll.vertical = false;
    Clicks clicks;
    clicks.Watch(UiFactory::CreateButton("item", content.GetGameObject(), {-500, 0}, {150, 150}));
    Clicks hidden;
    // An item scrolled out of the view is clipped: a tap there reaches nothing.
    hidden.Watch(UiFactory::CreateButton("far", content.GetGameObject(), {300, 0}, {150, 150}));

    ScriptedInput& script = world.Module<ScriptedInput>();
    // The view starts at 960 - 200 = 760. The content's centre is 600 further on, and the item
    // lies 500 before that, at 860.
    const Vector2 item{960 - 200 + 100, 540};
    script.Press(item);
    script.Drag(item, item - Vector2(120, 0), 3, 0, 1);
    script.Release(0, 4);
    world.Step(6);
    EXPECT_EQ(clicks.count, 0);
    // The list follows the finger from where the drag began, one 40-pixel step in.
    EXPECT_NEAR(content.AnchoredPosition().x, -80, 1e-3f);
    // Content 1200 wide in a view of 400 leaves 800 to scroll, so 80 pixels is a tenth of the way.
    EXPECT_NEAR(scroll.HorizontalNormalizedPosition(), 80.0f / 800.0f, 1e-4f);

    script.Tap({960 + 300, 540});
    world.Step(3);
    EXPECT_EQ(hidden.count, 0);
}

TEST(EventSystem, PointerEventsCarryIdPositionAndDelta) {
    Journal j;
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    RectTransform& pad = UiFactory::CreateRect("pad", hud.GetGameObject(), {0, 0}, {400, 400});
    pad.GetGameObject().AddComponent<Image>();
    pad.GetGameObject().AddComponent<EventJournal>(&j);
    ScriptedInput& script = world.Module<ScriptedInput>();
    script.Press(kCentre, 4);
    script.Drag(kCentre, kCentre + Vector2(40, 0), 2, 4, 1);
    script.Drag(kCentre + Vector2(40, 0), kCentre + Vector2(400, 0), 1, 4, 3);
    script.Release(4, 4);
    world.Step(2);
    // Two frames have played: the press and the first of two 20-pixel steps. The pointer record
    // exists only while the finger is down, so it is looked up again after the release and not
    // kept.
    const PointerEventData* finger = world.Module<EventSystem>().GetPointer(4);
    ASSERT_NE(finger, nullptr);  // a pad follows its finger by id from frame to frame
    EXPECT_EQ(finger->position, kCentre + Vector2(20, 0));
    world.Step(4);
    EXPECT_EQ(world.Module<EventSystem>().GetPointer(4), nullptr);
    // The last step ends 400 pixels from the centre, outside the pad's 200, so exit comes before
    // that drag. The object that began the drag still gets the drag, up and end events, with up
    // ahead of end, and there is no click.
    EXPECT_EQ(j, (Journal{"pad:enter#4", "pad:down#4", "pad:begin#4", "pad:drag#4(20)", "pad:drag#4(20)", "pad:exit#4",
                          "pad:drag#4(360)", "pad:up#4", "pad:end#4"}));
}

TEST(EventSystem, EventTriggerEntriesAddedAtRunTime) {
    Journal j;
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Image& sprint = UiFactory::CreateImage("sprint", hud.GetGameObject(), {0, 0}, {100, 100});
    EventTrigger& trigger = sprint.GetGameObject().AddComponent<EventTrigger>();
    trigger.AddListener(EventTriggerType::PointerDown, [&](BaseEventData&) { j.push_back("press"); });
    trigger.AddListener(EventTriggerType::PointerUp, [&](BaseEventData& d) {
        // The listener is handed the base type. The cast holds because pointer events carry
        // PointerEventData; a listener for another kind of event must not copy it.
        j.push_back("release#" + std::to_string(static_cast<PointerEventData&>(d).pointerId));
    });
    ScriptedInput& script = world.Module<ScriptedInput>();
    script.Press(kCentre, 2);
    script.Release(2, 3);
    // Plays the press and one idle frame. The release, queued three frames after the press, falls
    // in the next batch of steps.
    world.Step(2);
    EXPECT_EQ(j, (Journal{"press"}));
    world.Step(3);
    EXPECT_EQ(j, (Journal{"press", "release#2"}));
    EXPECT_EQ(trigger.Triggers().size(), 2u);
}

TEST(EventSystem, TwoFingersWorkIndependently) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Clicks left, right;
    left.Watch(UiFactory::CreateButton("left", hud.GetGameObject(), {-500, 0}, {200, 200}));
    right.Watch(UiFactory::CreateButton("right", hud.GetGameObject(), {500, 0}, {200, 200}));
    ScriptedInput& script = world.Module<ScriptedInput>();
    script.Press({460, 540}, 0);
    // The second finger lands a frame after the first and lifts at frame 2, while the first stays
    // down until frame 4. Three steps therefore show the right button clicked and the left one
    // still held.
    script.Press({1460, 540}, 1, 1);
    script.Release(1, 2);
    script.Release(0, 4);
    world.Step(3);
    EXPECT_EQ(right.count, 1);
    EXPECT_EQ(left.count, 0);
    EXPECT_TRUE(world.Module<EventSystem>().IsPointerOverGameObject(0));
    world.Step(3);
    EXPECT_EQ(left.count, 1);
    // Finds its target by object name and returns false when there is none, so a misspelt name
    // shows up in the result and not as a tap that does nothing.
    EXPECT_TRUE(script.TapWidget("right", 5));
    EXPECT_FALSE(script.TapWidget("nothing"));
    world.Step(3);
    EXPECT_EQ(right.count, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(EventSystem, APopupClosedByItsOwnPressLetsTheFingerGo) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Clicks clicks;
    clicks.Watch(UiFactory::CreateButton("under", hud.GetGameObject(), {0, 0}, {300, 300}));
    // Created after the button with the same place and size, so it covers the button completely
    // and takes the press.
    Image& popup = UiFactory::CreateImage("popup", hud.GetGameObject(), {0, 0}, {300, 300});
    EventTrigger& trigger = popup.GetGameObject().AddComponent<EventTrigger>();
    GameObject* popupObject = &popup.GetGameObject();
    trigger.AddListener(EventTriggerType::PointerDown, [popupObject](BaseEventData&) { Destroy(popupObject); });
    ScriptedInput& script = world.Module<ScriptedInput>();
    script.Press(kCentre);
    // The finger ends 50 pixels from the centre, still over the button that the popup has
    // uncovered. The release alone must not count as a click there.
    script.Drag(kCentre, kCentre + Vector2(50, 0), 2, 0, 1);
    script.Release(0, 3);
    world.Step(5);
    EXPECT_EQ(GameObject::Find("popup"), nullptr);
    EXPECT_EQ(clicks.count, 0);  // the press belonged to the popup
    script.Tap(kCentre);
    world.Step(3);
    EXPECT_EQ(clicks.count, 1);
}

}  // namespace
}  // namespace engine
