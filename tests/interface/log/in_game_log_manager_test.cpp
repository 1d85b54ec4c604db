/*
 * Checks the on-screen log: messages are queued, shown one at a time, and removed by age or when
 * too many are up. LogWorld builds the panel and the start position, then a manager with short
 * times. The tests post messages, run frames and read the lines back. ShowedCount is the number of
 * lines on screen now, while ShownCount goes on counting all lines shown so far, so the two part
 * once lines start to leave.
 */
#include "interface/log/in_game_log_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace game::interface {
namespace {

// The log on its panel, lines 0.5 s apart living 3 s, new lines starting at the start rect.
struct LogWorld {
    engine::World world;
    engine::GameObject* panel = nullptr;
    engine::RectTransform* start = nullptr;
    InGameLogManager* log = nullptr;

    LogWorld() {
        engine::GameObject& canvas = engine::UiFactory::CreateCanvas("Canvas").GetGameObject();
        panel = &engine::UiFactory::CreateRect("Log", canvas).GetGameObject();
        start = &engine::UiFactory::CreateRect("Start", *panel, {10, 80}, {600, 40});
        log = &engine::GameObject::Create("LogManager").AddComponentWith<InGameLogManager>([this](InGameLogManager& m) {
            m.InGameLogPanel = panel;
            m.StartTextPosition = start;
            m.StartedShowTime = 0.5f;
            m.MessageLifeTime = 3;
        });
        world.Step();
    }
    // Collects the texts on screen from the oldest to the newest; index 0 is the line that came
    // first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> lines;
        for (size_t i = 0; i < log->ShowedCount(); ++i) lines.push_back(log->ShowedLine(i)->GetText());
        return lines;
    }
};

TEST(InGameLogManagerTest, ABurstIsShownOneLineAtATimeWithAtMostThreeOnScreen) {
    LogWorld w;
    // All ten are posted before a frame runs, so any spacing between the lines comes from the
    // manager's queue.
    for (int i = 0; i < 10; ++i) w.log->RegisterNewMessage(MessageType::Money, std::to_string(i));
    while (w.log->ShownCount() == 0) w.world.Step();
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{"0 money"}));
    size_t most = 0;
    int framesToLast = 0;
    // The frame limit of 600, or 10 s, ends the loop if the queue stalls, so the checks below fail
    // instead of the test hanging.
    while (w.log->ShownCount() < 10 && framesToLast < 600) {
        w.world.Step();
        ++framesToLast;
        most = std::max(most, w.log->ShowedCount());
    }
    // Lifetime alone would allow 3 / 0.5 = 6 lines at once, so it is the cap that pushes older
    // lines out early.
    EXPECT_EQ(most, 3u);
    // Nine gaps of just over half a second.
    EXPECT_NEAR(framesToLast / 60.0, 9 * 0.5, 0.2);
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{"7 money", "8 money", "9 money"}));
    // The newest line took the start position.
    EXPECT_EQ(engine::RectTransform::Of(w.log->ShowedLine(2)->GetGameObject()).AnchoredPosition(),
              w.start->AnchoredPosition());
    // A little more than the 3 s lifetime of the newest line, so all three have run out.
    w.world.RunFor(3.1);
    EXPECT_TRUE(w.Shown().empty());
}

TEST(InGameLogManagerTest, ALineIsWrittenInItsTypesFormatAndColour) {
    struct Case {
        const char* name;
        MessageType type;
        const char* value;
        const char* line;
        engine::Color colour;
    };
    // The value is put into the format as it stands. The plus in "+50 money" and the minus in
    // "-500 money" come from the value, while health and collection lines get their plus from the
    // format. The space before HP comes from the value "25% ".
    const std::vector<Case> cases = {
        {"money", MessageType::Money, "+50", "+50 money", {0.8f, 1, 0.8f, 1}},
        {"quest failed", MessageType::QuestFailed, "Heist", "'Heist' failed!", {1, 0, 0, 1}},
        {"health", MessageType::HealthPack, "25% ", "+25% HP", {1, 0.8f, 0.8f, 1}},
        {"collection", MessageType::Collect, "3/10", "+3/10", {1, 1, 1, 1}},
        {"cost", MessageType::NegativeMoney, "-500", "-500 money", {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        LogWorld w;
        w.log->RegisterNewMessage(c.type, c.value);
        // Just past the 0.5 s between lines, and well inside the 3 s a line lives.
        w.world.RunFor(0.6);
        ASSERT_EQ(w.log->ShowedCount(), 1u) << c.name;
        const engine::Text* line = w.log->ShowedLine(0);
        EXPECT_EQ(line->GetText(), c.line) << c.name;
        EXPECT_EQ(line->color, c.colour) << c.name;
    }
}

TEST(InGameLogManagerTest, ALineFindsTheLogAsItWas) {
    struct Case {
        const char* name;
        bool panelHidden;
        bool startHidden;
        size_t shownAfterReturn;
    };
    const std::vector<Case> cases = {
        // Posted while the panel is hidden: lost for good.
        {"panel hidden", true, false, 0},
        // Posted while only the start position is hidden: waits, then shows.
        {"start position hidden", false, true, 1},
    };
    for (const Case& c : cases) {
        LogWorld w;
        if (c.panelHidden) w.panel->SetActive(false);
        if (c.startHidden) w.start->GetGameObject().SetActive(false);
        w.log->RegisterNewMessage(MessageType::Gems, "5");
        // Two line intervals pass, so a message that was still able to show would have done so by
        // now.
        w.world.RunFor(1);
        EXPECT_EQ(w.log->ShowedCount(), 0u) << c.name;
        w.panel->SetActive(true);
        w.start->GetGameObject().SetActive(true);
        // Shorter than a line's life, so a line that waited is still on screen when it is counted.
        w.world.RunFor(1);
        EXPECT_EQ(w.log->ShowedCount(), c.shownAfterReturn) << c.name;
    }
}

TEST(InGameLogManagerTest, AskingForTheLogBeforeItExistsThrows) {
    engine::World world;
    // Instance throws when there is no manager; InstanceOrNull is the form for callers that can do
    // without the log.
    EXPECT_THROW(InGameLogManager::Instance(), std::runtime_error);
    EXPECT_EQ(InGameLogManager::InstanceOrNull(), nullptr);
}

}  // namespace
}  // namespace game::interface
