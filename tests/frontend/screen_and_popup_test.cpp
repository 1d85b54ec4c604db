/*
 * Covers the two managers that put screens and popups in front of the player. ScreenManager keeps
 * one current screen and hides the previous one when another is shown, while PopupManager keeps a
 * stack that showing pushes to and hiding takes from. Both look an entry up by its type in a list
 * filled by the fixture, and log an error and return null when the type is not there. The last
 * tests cover the popup's own opening and closing animation, which runs on world time.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "frontend/ui/popup_base.h"
#include "frontend/ui/popup_manager.h"
#include "frontend/ui/screen_base.h"
#include "frontend/ui/screen_manager.h"

namespace game::frontend {
namespace {

// Screens that count their show steps, of two kinds and one the manager is never given.
struct CountingScreen : ScreenBase {
    using ScreenBase::ScreenBase;
    // Calls the base first so that the normal show still happens; the counter then reveals
    // repeated shows that the active flag would hide.
    void Show() override {
        ScreenBase::Show();
        ++shows;
    }
    int shows = 0;
};
struct ScreenA : CountingScreen {
    using CountingScreen::CountingScreen;
};
struct ScreenB : CountingScreen {
    using CountingScreen::CountingScreen;
};
struct ScreenNotListed : CountingScreen {
    using CountingScreen::CountingScreen;
};

struct PopupA : PopupBase {
    using PopupBase::PopupBase;
};
struct PopupNotListed : PopupBase {
    using PopupBase::PopupBase;
};

// Counts log entries that contain the text, not occurrences, so an entry that holds it twice still
// adds 1.
int Lines(const engine::LogCapture& log, std::string_view text) {
    int n = 0;
    for (const engine::LogEntry& entry : log.Entries())
        if (entry.message.find(text) != std::string::npos) ++n;
    return n;
}

// Members are initialised in the order they are declared, and that order matters: the world comes
// before any object is created, and the manager before the screens, because Make adds each screen
// to the manager's list.
struct Screens {
    engine::World world;
    engine::LogCapture log;
    ScreenManager& manager = engine::GameObject::Create("Screens").AddComponent<ScreenManager>();
    ScreenA& a = Make<ScreenA>("A");
    ScreenB& b = Make<ScreenB>("B");

    template <class T>
    T& Make(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name);
        // The object is switched off before the component is added, so a screen starts hidden and
        // uninitialised and the first Show has to do both jobs.
        object.SetActive(false);
        T& screen = object.AddComponent<T>();
        manager.Screens.emplace_back(&screen);
        return screen;
    }
};

TEST(ScreenManager, OneScreenShowsAtATimeAndShowingTheCurrentOneAgainRunsItsShowAgain) {
    Screens s;
    EXPECT_FALSE(s.a.IsInitialized());
    EXPECT_EQ(s.manager.Show<ScreenA>(), &s.a);
    EXPECT_TRUE(s.a.IsInitialized());
    EXPECT_EQ(s.manager.Show<ScreenB>(), &s.b);
    EXPECT_FALSE(s.a.GetGameObject().ActiveSelf());
    EXPECT_FALSE(s.a.IsShowing());
    EXPECT_TRUE(s.b.GetGameObject().ActiveSelf());
    EXPECT_EQ(s.manager.CurrentScreen(), &s.b);
    EXPECT_TRUE(s.b.IsInitialized());

    // The current screen is not skipped: its Show runs again, so the count goes from 1 to 2 while
    // it stays visible and current.
    s.manager.Show<ScreenB>();
    EXPECT_EQ(s.b.shows, 2);
    EXPECT_TRUE(s.b.IsShowing());
    EXPECT_EQ(s.manager.CurrentScreen(), &s.b);
    // The counts are keyed by the name given to the object, "B", not by the type name ScreenB.
    EXPECT_EQ(s.manager.ShownCounts().at("B"), 2);
}

TEST(ScreenManager, AKindNotListedIsLoggedAndChangesNothing) {
    Screens s;
    s.manager.Show<ScreenA>();
    EXPECT_EQ(s.manager.Show<ScreenNotListed>(), nullptr);
    EXPECT_TRUE(s.log.Contains(engine::LogLevel::Error, "[PanelManager] Panel does not exist"));
    // The lookup must fail before anything is hidden, or a wrong type would leave the player with
    // no screen at all.
    EXPECT_TRUE(s.a.IsShowing());
    EXPECT_EQ(s.manager.CurrentScreen(), &s.a);
}

TEST(ScreenManager, HidingAllLeavesTheCurrentRecordWhichTheNextShowHidesAgain) {
    Screens s;
    s.manager.Show<ScreenA>();
    s.manager.HideAllScreen();
    EXPECT_FALSE(s.a.IsShowing());
    EXPECT_FALSE(s.a.GetGameObject().ActiveSelf());
    // CurrentScreen means the last one shown, not one that is visible now. Code that needs to know
    // whether it can be seen has to ask IsShowing.
    EXPECT_EQ(s.manager.CurrentScreen(), &s.a);
    s.manager.Show<ScreenA>();
    EXPECT_TRUE(s.a.IsShowing());
    EXPECT_EQ(s.a.shows, 2);
}

// Declaration order matters here too: Make uses the manager, the object and the board, so popup
// has to stay last.
struct Popups {
    engine::World world;
    engine::LogCapture log;
    PopupManager& manager = engine::GameObject::Create("Popups").AddComponent<PopupManager>();
    engine::GameObject& object = engine::GameObject::Create("PopupA");
    engine::GameObject& board = engine::GameObject::Create("Board");
    PopupA& popup = Make();

    PopupA& Make() {
        // The board is a child of the popup's object but is not assigned to boardInfo, so popups
        // close without a tween unless a test sets it.
        board.GetTransform().SetParent(&object.GetTransform(), false);
        object.SetActive(false);
        PopupA& p = object.AddComponent<PopupA>();
        manager.Popups.emplace_back(&p);
        return p;
    }
};

TEST(PopupManager, APopupShownTwiceLogsTwiceAndIsPushedTwiceAndAHideTakesOneEntry) {
    Popups p;
    // The argument means "without back": false pushes the popup onto the stack, true shows it
    // without pushing.
    EXPECT_EQ(p.manager.Show<PopupA>(false), &p.popup);
    EXPECT_TRUE(p.popup.IsInitialized());
    p.manager.Show<PopupA>(false);
    EXPECT_EQ(Lines(p.log, "Popup Show : PopupA"), 2);
    EXPECT_EQ(p.manager.PopupBack().size(), 2u);
    EXPECT_TRUE(p.popup.IsShowing());

    p.popup.Hide();
    // Two shows pushed two entries, and one hide removes one. The other entry stays although the
    // popup is no longer showing.
    EXPECT_EQ(p.manager.PopupBack().size(), 1u);
    EXPECT_EQ(Lines(p.log, "Popup Hide : PopupA"), 1);
    // Hiding a popup that is not showing logs nothing and leaves the stack alone.
    p.popup.Hide();
    EXPECT_EQ(p.manager.PopupBack().size(), 1u);
    EXPECT_EQ(Lines(p.log, "Popup Hide : PopupA"), 1);
}

TEST(PopupManager, ShownWithoutBackThePopupIsNotPushedAndAKindNotListedIsLogged) {
    Popups p;
    p.manager.Show<PopupA>(true);
    EXPECT_TRUE(p.popup.IsShowing());
    EXPECT_TRUE(p.manager.PopupBack().empty());
    EXPECT_EQ(p.manager.Show<PopupNotListed>(false), nullptr);
    EXPECT_TRUE(p.log.Contains(engine::LogLevel::Error, "[PopupManager] Popup does not exist"));
}

TEST(PopupBase, ABoardScalesInAndOutOverTheTweenAndThePopupStaysUpWhileItCloses) {
    Popups p;
    // Must be set before Show, which puts the board's scale to 0 as its starting point.
    p.popup.boardInfo = &p.board.GetTransform();
    p.manager.Show<PopupA>(false);
    EXPECT_FLOAT_EQ(p.board.GetTransform().LocalScale().x, 0);
    p.world.RunFor(0.3);
    EXPECT_FLOAT_EQ(p.board.GetTransform().LocalScale().x, 1);

    p.popup.Hide();
    // IsShowing turns false as soon as Hide is called, while the object stays active until the
    // tween ends: still up after 0.1 seconds, gone after 0.3.
    EXPECT_FALSE(p.popup.IsShowing());
    p.world.RunFor(0.1);
    EXPECT_TRUE(p.object.ActiveSelf());
    EXPECT_GT(p.board.GetTransform().LocalScale().x, 0);
    p.world.RunFor(0.2);
    EXPECT_FALSE(p.object.ActiveSelf());
}

TEST(PopupBase, WithoutABoardThePopupGoesAtOnce) {
    Popups p;
    p.manager.Show<PopupA>(false);
    p.popup.Hide();
    EXPECT_FALSE(p.object.ActiveSelf());
}

}  // namespace
}  // namespace game::frontend
