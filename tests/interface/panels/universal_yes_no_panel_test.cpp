/*
 * Drives a yes/no panel through offers and button clicks, and checks which callbacks run and what
 * happens to the game's time scale. Showing an offer pauses the game, and answering it closes the
 * panel and undoes the pause only if the panel caused it. The helper world records the answers in
 * order, so a lost or repeated callback shows up.
 */
#include "interface/panels/universal_yes_no_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

namespace game::interface {
namespace {

struct PanelWorld {
    engine::World world;
    UniversalYesNoPanel* panel = nullptr;
    std::vector<std::string> heard;

    PanelWorld() {
        engine::GameObject& content = engine::GameObject::Create("Content");
        content.SetActive(false);
        panel = &engine::GameObject::Create("YesNo").AddComponentWith<UniversalYesNoPanel>(
            [&](UniversalYesNoPanel& p) { p.Content.Reset(&content); });
        world.Step();
    }
    // The returned callback copies the text but keeps a pointer to this world, so it must not be
    // called after the world is gone.
    std::function<void()> Says(std::string what) {
        return [this, what] { heard.push_back(what); };
    }
};

TEST(UniversalYesNoPanelTest, ThePanelResumesOnlyWhatItPaused) {
    struct Case {
        const char* name;
        bool pausedBefore;
        float scaleAfter;
    };
    // With the game already paused the scale stays 0 after the answer, as the pause belongs to
    // someone else; opened in play it returns to 1.
    for (const Case c : {Case{"opened over the pause menu", true, 0}, Case{"opened in play", false, 1}}) {
        PanelWorld w;
        if (c.pausedBefore) core::GameplayUtils::PauseGame();
        w.panel->DisplayOffer("Buy?", w.Says("yes"));
        EXPECT_EQ(engine::Time::TimeScale(), 0) << c.name;
        w.panel->YesClick();
        EXPECT_EQ(w.heard, (std::vector<std::string>{"yes"})) << c.name;
        EXPECT_EQ(engine::Time::TimeScale(), c.scaleAfter) << c.name;
        EXPECT_FALSE(w.panel->IsShown()) << c.name;
    }
}

TEST(UniversalYesNoPanelTest, ASecondOfferAnswersTheReplacedOneNoAndPausesOnce) {
    PanelWorld w;
    w.panel->DisplayOffer("", "First?", w.Says("first yes"), false, w.Says("first no"), false);
    w.panel->DisplayOffer("", "Second?", w.Says("second yes"), false, w.Says("second no"), false);
    EXPECT_EQ(w.heard, (std::vector<std::string>{"first no"}));
    w.panel->NoClick();
    EXPECT_EQ(w.heard, (std::vector<std::string>{"first no", "second no"}));
    // One close is enough after two offers: the second must neither add a pause of its own nor
    // take the first offer's pause for a foreign one.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Nothing of either offer is left to answer.
    w.panel->NoClick();
    EXPECT_EQ(w.heard.size(), 2u);
}

TEST(UniversalYesNoPanelTest, WithoutANoActionTheNoButtonJustCloses) {
    PanelWorld w;
    w.panel->DisplayOffer("Buy?", w.Says("yes"));
    w.panel->NoClick();
    EXPECT_TRUE(w.heard.empty());
    EXPECT_FALSE(w.panel->IsShown());
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

}  // namespace
}  // namespace game::interface
