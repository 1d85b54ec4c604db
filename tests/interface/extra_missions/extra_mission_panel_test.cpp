/*
 * Drives the level map of the extra missions through its buttons and checks what it shows and what
 * it starts. Every test builds a LevelMap, which sets the current level, fills the ladder, lays
 * out the map and runs two frames. Levels count from 0 and the numbers on the nodes from 1, with
 * five nodes to a page. A press goes from a button through the panel to the ladder's selected
 * level and to the scene loader, where it stays visible as a pending delayed call.
 */
#include "interface/extra_missions/extra_mission_panel.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scenes/load_scene_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "missions/extra/extra_missions_manager.h"

namespace game::interface {
namespace {

using missions::ExtraMission;
using missions::ExtraMissionsManager;
using missions::ExtraMissionType;

// A ladder of kill missions (level L asks for 10 + L enemies) with a highest unlocked level,
// and the map with its five nodes, arrows, play button and texts on a canvas.
struct LevelMap {
    engine::LogCapture log;
    engine::World world;
    ExtraMissionsManager* ladder = nullptr;
    core::LoadSceneController* loader = nullptr;
    ExtraMissionPanel* panel = nullptr;
    std::vector<ExtraMissionUI*> nodes;
    engine::Button* previous = nullptr;
    engine::Button* next = nullptr;
    engine::Button* play = nullptr;
    engine::Text* quest = nullptr;
    engine::Text* gold = nullptr;
    engine::Text* gems = nullptr;
    engine::LineRenderer* line = nullptr;

    // The current level is set before the panel is created, so the panel opens on it. Passing 10
    // missions gives two full pages; other counts make a middle page or a partly filled one.
    explicit LevelMap(int current, int missions = 10) {
        ExtraMissionsManager::SetCurrentLevel(current);
        ladder =
            &engine::GameObject::Create("Ladder").AddComponentWith<ExtraMissionsManager>([&](ExtraMissionsManager& m) {
                // The mission's own number is one above its level: level 7 is stored as number 8
                // and asks for 17 enemies.
                for (int level = 0; level < missions; ++level)
                    m.listExtraMission.data.emplace_back(level + 1, ExtraMissionType::KillEnemies, 10 + level, 0, 0);
            });
        // A long delay keeps the city from loading: the test only sees the load start.
        loader = &engine::GameObject::Create("Start").AddComponent<core::LoadSceneController>();
        loader->Delay = 100;
        engine::GameObject& map = engine::UiFactory::CreateCanvas("Map").GetGameObject();
        line = &map.AddComponent<engine::LineRenderer>();
        line->useWorldSpace = false;
        for (int i = 0; i < ExtraMissionPanel::MissionsPerPage; ++i) {
            engine::Button& button = engine::UiFactory::CreateButton("Node" + std::to_string(i), map);
            engine::GameObject& node = button.GetGameObject();
            engine::Image& border = engine::UiFactory::CreateImage("Border", node);
            engine::Text& number = engine::UiFactory::CreateText("Number", node, "");
            nodes.push_back(&node.AddComponentWith<ExtraMissionUI>([&](ExtraMissionUI& ui) {
                ui.btn = &button;
                ui.selectedBorder = &border;
                ui.levelNumber = &number;
            }));
        }
        previous = &engine::UiFactory::CreateButton("Previous", map);
        next = &engine::UiFactory::CreateButton("Next", map);
        play = &engine::UiFactory::CreateButton("Play", map);
        quest = &engine::UiFactory::CreateText("Quest", map, "");
        gold = &engine::UiFactory::CreateText("Gold", map, "");
        gems = &engine::UiFactory::CreateText("Gems", map, "");
        panel = &map.AddComponentWith<ExtraMissionPanel>([&](ExtraMissionPanel& p) {
            p.loadSceneController = loader;
            p.btnPlay = play;
            p.btnPreviousLevel = previous;
            p.btnNextLevel = next;
            for (ExtraMissionUI* node : nodes) p.uiMissions.emplace_back(node);
            p.canvasTransform = &map.GetTransform();
            p.info = {quest, gold, gems};
            p.lineRenderer = line;
        });
        world.Step(2);
    }

    // True when the panel points at this node and the node's border is enabled too, so the panel's
    // state and what the player sees can't drift apart unnoticed. The index is the place on the
    // page, not the level.
    bool Selected(int index) const {
        const engine::Image* border = nodes[static_cast<size_t>(index)]->selectedBorder.Get();
        return panel->selectingUIMission.Get() == nodes[static_cast<size_t>(index)] && border->Enabled();
    }
    std::string Number(int index) const { return nodes[static_cast<size_t>(index)]->levelNumber.Get()->GetText(); }
    bool Unlocked(int index) const { return nodes[static_cast<size_t>(index)]->btn.Get()->IsInteractable(); }
    int Logged(const std::string& text) const {
        int count = 0;
        // Each comparison adds 0 or 1, so this counts matching entries. The text may stand
        // anywhere in a message: a search ending in "_2" would also count one ending in "_20".
        for (const engine::LogEntry& entry : log.Entries()) count += entry.message.find(text) != std::string::npos;
        return count;
    }
    // The load is a delayed call by name, so a pending "DelayLoad" is the sign that a mission was
    // started.
    bool Loading() const { return loader->IsInvoking("DelayLoad"); }
};

TEST(ExtraMissionPanelTest, OpensOnThePageOfTheCurrentLevelWithItSelected) {
    // Level 7 lies on page 7 / 5 = 1 at node 7 % 5 = 2, so the nodes read 6 to 10 and the third is
    // selected. Its number is 8, which gives 8 gems and 8 * 500 = 4000 gold.
    LevelMap m(7);
    m.world.RunFor(0.3);  // the border's fade-in
    EXPECT_EQ(m.panel->page, 1);
    EXPECT_EQ(m.panel->totalLevels, 10);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.Number(i), std::to_string(6 + i));
        EXPECT_EQ(m.Selected(i), i == 2);
        // Levels 8 and 9 (nodes 9 and 10) are beyond the next playable one.
        EXPECT_EQ(m.Unlocked(i), i <= 2);
    }
    EXPECT_FLOAT_EQ(m.nodes[2]->selectedBorder.Get()->color.a, 1);
    EXPECT_EQ(m.quest->GetText(), "Level 8: Kill 17 enemies");
    EXPECT_EQ(m.gems->GetText(), "8");
    EXPECT_EQ(m.gold->GetText(), "4000");
    EXPECT_FALSE(m.Loading());
}

TEST(ExtraMissionPanelTest, TheLineRunsThroughTheNodesSpacedAcrossTheScreen) {
    LevelMap m(0);
    // The margins are whole pixels and the divisions below are integer ones, so the test has to
    // round as the layout does. For a realWidth of 1001 the step is 166 and the half is 500, which
    // puts the first node at -334 before scaling.
    const int realWidth = engine::Screen::Width() - 200;
    const int realHeight = engine::Screen::Height() - 300;
    const float scale = m.panel->scaleValue;
    ASSERT_EQ(m.line->PositionCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const engine::Vector3 at = m.nodes[static_cast<size_t>(i)]->GetTransform().LocalPosition();
        EXPECT_EQ(m.line->GetPosition(i), at);
        EXPECT_FLOAT_EQ(at.x, static_cast<float>(realWidth / 6 * (i + 1) - realWidth / 2) / scale);
        // Heights vary, so only their band is checked: from a quarter of the usable height below
        // the centre to about 0.37 of it above.
        EXPECT_GE(at.y, -0.25f * static_cast<float>(realHeight) / scale);
        EXPECT_LE(at.y, static_cast<float>(realHeight) / 2.7f / scale);
    }
}

// The menu comes before the city: a draw from the world's numbers would change the whole run.
TEST(ExtraMissionPanelTest, LayoutsLeaveTheWorldsRandomNumbersAlone) {
    LevelMap m(0);
    m.next->Submit();
    // A generator made from the same seed gives the world's first number. The two agree only if
    // neither the opening layout nor the page turn has drawn from the world's generator.
    engine::Random fresh(m.world.random.Seed());
    EXPECT_EQ(m.world.random.NextUInt(), fresh.NextUInt());
}

TEST(ExtraMissionPanelTest, ArrowsNeverLeadBeforePageZeroOrPastTheLastFullPage) {
    enum class Turn { None, Next, Previous };
    struct Case {
        const char* name;
        int current;
        int missions;
        Turn turn;
        int page;
        bool previousShown;
        bool nextShown;
    };
    // The last page is missions / 5 - 1 in whole numbers. With 10 missions that is page 1, with 15
    // it is page 2, so page 1 has both arrows. With 12 it is page 1 again, and levels 10 and 11
    // stay out of reach.
    const Case cases[] = {
        {"first page", 0, 10, Turn::None, 0, false, true},
        {"on to the last page", 0, 10, Turn::Next, 1, true, false},
        {"back to the first page", 7, 10, Turn::Previous, 0, false, true},
        {"a middle page", 7, 15, Turn::None, 1, true, true},
        {"a partial last page is not reached", 0, 12, Turn::Next, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelMap m(c.current, c.missions);
        if (c.turn == Turn::Next) m.next->Submit();
        if (c.turn == Turn::Previous) m.previous->Submit();
        EXPECT_EQ(m.panel->page, c.page);
        EXPECT_EQ(m.Number(0), std::to_string(5 * c.page + 1));
        EXPECT_EQ(m.previous->GetGameObject().ActiveSelf(), c.previousShown);
        EXPECT_EQ(m.next->GetGameObject().ActiveSelf(), c.nextShown);
    }
}

TEST(ExtraMissionPanelTest, PressingANodeStartsItsMissionOnce) {
    // Level 4 is the current one, so node 2 is an earlier, unlocked level. Replaying it pays by
    // its own number 3: 3 gems and 3 * 500 = 1500 gold.
    LevelMap m(4);
    m.nodes[2]->btn.Get()->Submit();
    EXPECT_TRUE(m.Selected(2));
    EXPECT_EQ(m.ladder->GetSelectedLevel(), 2);
    EXPECT_EQ(m.quest->GetText(), "Level 3: Kill 12 enemies");
    EXPECT_EQ(m.gems->GetText(), "3");
    EXPECT_EQ(m.gold->GetText(), "1500");
    EXPECT_TRUE(m.Loading());
    // The load is already pending, so a second press must not log or start the mission again.
    m.nodes[2]->btn.Get()->Submit();
    EXPECT_EQ(m.Logged("click_play_extra_mission_2"), 1);
}

TEST(ExtraMissionPanelTest, ALockedNodeCannotBePressed) {
    // With level 1 current, nodes 0 and 1 are open and node 3 is locked.
    LevelMap m(1);
    m.nodes[3]->btn.Get()->Submit();
    // -1 means the ladder has had no level chosen: highlighting the current node on opening is not
    // a choice.
    EXPECT_EQ(m.ladder->GetSelectedLevel(), -1);
    EXPECT_FALSE(m.Loading());
    EXPECT_TRUE(m.Selected(1));
}

TEST(ExtraMissionPanelTest, PlayStartsTheSelectedLevel) {
    LevelMap m(6);
    // No node is pressed first: the play button has to take the level that was selected on
    // opening, here node 1 of page 1.
    m.play->Submit();
    EXPECT_EQ(m.Logged("click_play_extra_mission_6"), 1);
    EXPECT_EQ(m.ladder->GetSelectedLevel(), 6);
    EXPECT_TRUE(m.Loading());
}

TEST(ExtraMissionPanelTest, ReopeningAfterPagingAwayTurnsBackToTheCurrentLevel) {
    LevelMap m(2);
    m.next->Submit();
    ASSERT_EQ(m.panel->page, 1);
    // Hiding and showing the object runs the panel's enabling again, which is how the map is
    // reopened.
    m.panel->GetGameObject().SetActive(false);
    m.panel->GetGameObject().SetActive(true);
    EXPECT_EQ(m.panel->page, 0);
    EXPECT_TRUE(m.Selected(2));
    EXPECT_FALSE(m.previous->GetGameObject().ActiveSelf());
    EXPECT_TRUE(m.next->GetGameObject().ActiveSelf());
}

TEST(ExtraMissionPanelTest, WithoutTheManagerNothingStarts) {
    LevelMap m(0);
    // The ladder goes after the map is laid out, so level 0 is still selected and the play button
    // has something to ask for. The error names that level, and the press must neither crash nor
    // leave a load pending.
    engine::DestroyImmediate(&m.ladder->GetGameObject());
    m.play->Submit();
    EXPECT_FALSE(m.Loading());
    EXPECT_TRUE(m.log.Contains(engine::LogLevel::Error, "level map: no extra mission at level 0 to play"));
}

}  // namespace
}  // namespace game::interface
