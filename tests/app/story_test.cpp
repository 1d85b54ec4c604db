/*
 * Checks how a story, a JSON object of settings and timed input steps, is read, refused and
 * played. The reading tests pass inline text to ParseStory or a file to LoadStory; a refusal is an
 * empty result with an error in the log, so a LogCapture has to stand before the call whose
 * messages are checked. The last two tests play whole sessions and judge them by their summary,
 * their log and the settings they leave on disk.
 */
#include "app/story.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/session.h"
#include "content/content.h"
#include "core/persistence/base_profile.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/settings/settings_store.h"
#include "player/world/target_manager.h"
#include "tests/support/menu_steps.h"
#include "tests/support/temp_path.h"

namespace app {
namespace {

// Seconds in a story become frames by this length: 1.5 seconds is frame 90.
constexpr double kFrame = 1.0 / 60.0;

// A story file written for one test and removed after it.
struct StoryFile {
    std::filesystem::path path;
    // The path depends on the test's name alone, so a second StoryFile in one test overwrites the
    // first. Load each one before the next is made.
    explicit StoryFile(const std::string& text)
        : path(std::filesystem::temp_directory_path() /
               ("brannic_story_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                ".json")) {
        // The stream is a temporary that closes at the end of this statement, so the whole text is
        // on file before a test loads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Several files of one test share a path; remove only returns false once the first of them has
    // deleted it.
    ~StoryFile() { std::filesystem::remove(path); }
};

// The outer object is one level, so depth - 1 arrays go inside it: Nested(3) gives {"standin_ads":
// [[]]}. The depth must be at least 1, as a negative count would turn into a huge size.
std::string Nested(int depth) {
    return "{\"standin_ads\": " + std::string(static_cast<size_t>(depth - 1), '[') +
           std::string(static_cast<size_t>(depth - 1), ']') + "}";
}

TEST(Story, AFileNestedDeeperThanTheBoundIsRefusedWithOneError) {
    engine::LogCapture log;
    // At this depth a reader that calls itself once per level could run out of stack, so the
    // refusal has to come before such a descent.
    StoryFile deep(Nested(200000));
    EXPECT_FALSE(LoadStory(deep.path.string(), kFrame));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nested deeper than 64 levels"));

    log.Clear();
    // The bound is inclusive: exactly kMaxJsonDepth levels load, and one more is refused.
    StoryFile atTheBound(Nested(engine::kMaxJsonDepth));
    EXPECT_TRUE(LoadStory(atTheBound.path.string(), kFrame));
    StoryFile oneMore(Nested(engine::kMaxJsonDepth + 1));
    EXPECT_FALSE(LoadStory(oneMore.path.string(), kFrame));
    // Brackets inside strings are text, not nesting.
    StoryFile inText("{\"standin_device\": {\"name\": \"" + std::string(300, '[') + "\\\"" + "\"}}");
    // The 300 brackets would exceed the bound if they were counted. The escaped quote after them
    // must not end the string either, or the closing braces would be taken for text.
    EXPECT_TRUE(LoadStory(inText.path.string(), kFrame));
}

TEST(Story, ShippedStoriesLoadAndSetTheirStandInScripts) {
    for (const char* name : {"no_fill", "slow_fill_reward", "failed_show", "default"}) {
        engine::LogCapture log;
        const std::string path = std::string(content::DataDirectory()) + "/stories/" + name + ".json";
        auto story = LoadStory(path, kFrame);
        ASSERT_TRUE(story) << path;
        // Warnings count too, because an unknown key in a step only warns and the story still
        // loads.
        EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0) << path;
        engine::World world;
        ApplyStandIns(world, *story);
        for (const auto& [key, script] : story->standIns) EXPECT_EQ(world.Settings().GetString(key, ""), script);
    }
}

TEST(Story, InputStepsAreReadInSecondsOrFrames) {
    auto story = ParseStory(R"({"input": [
        {"scene": "Game", "at": 1.5, "drag": "MoveStick", "by": [0, 150], "for": 0.5, "hold": 1},
        {"scene": "Game", "frame": 7, "press": "Sprint", "frames": 3},
        {"scene": "Menu", "at": 0, "tap": "PauseButton"},
        {"scene": "Game", "at": 9, "app": "quit"}]})",
                            "inline", kFrame);
    ASSERT_TRUE(story);
    ASSERT_EQ(story->steps.size(), 4u);
    const StoryStep& drag = story->steps[0];
    EXPECT_EQ(drag.kind, StoryStep::Kind::Drag);
    // Each time is divided by the frame length: "at" 1.5 gives 90, "for" 0.5 gives 30 and "hold" 1
    // gives 60.
    EXPECT_EQ(drag.frame, 90);
    EXPECT_EQ(drag.frames, 30);
    EXPECT_EQ(drag.holdFrames, 60);
    EXPECT_EQ(drag.by, engine::Vector2(0, 150));
    // Values given in frames are taken as they are, with no conversion.
    EXPECT_EQ(story->steps[1].frame, 7);
    EXPECT_EQ(story->steps[1].frames, 3);
    EXPECT_EQ(story->steps[2].frames, 1);  // a tap takes one frame
    EXPECT_EQ(story->steps[3].kind, StoryStep::Kind::Quit);
}

TEST(Story, ABadStepRefusesTheStoryNamingTheStep) {
    const struct {
        const char* step;
        // A part of the expected error, enough to tell which rule refused the step.
        const char* says;
    } cases[] = {
        {R"({"at": 1, "tap": "PauseButton"})", "needs the \"scene\""},
        {R"({"scene": "Game", "at": -1, "tap": "PauseButton"})", "\"at\" must be"},
        {R"({"scene": "Game", "frame": 1.5, "tap": "PauseButton"})", "\"frame\" must be"},
        {R"({"scene": "Game", "tap": "A", "touch": "B"})", "exactly one"},
        {R"({"scene": "Game", "at": 1})", "exactly one"},
        {R"({"scene": "Game", "drag": "MoveStick", "by": [1]})", "\"by\""},
        {R"({"scene": "Game", "app": "sleep"})", "\"app\" is"},
        {R"({"scene": "Game", "tap": ""})", "names a control"},
        {R"(7)", "must be an object"},
        {R"({"scene": "Game", "touch": "A", "leave": "on"})", "\"leave\" is"},
        {R"({"scene": "Game", "tap": "A", "leave": "yes"})", "\"leave\" is"},
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        // A good step goes first, so the error has to name step 2: steps are counted from one, and
        // a single bad one refuses the whole story.
        const std::string text = std::string(R"({"input": [{"scene": "Game", "tap": "X"}, )") + c.step + "]}";
        EXPECT_FALSE(ParseStory(text, "bad", kFrame)) << c.step;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "input step 2")) << c.step;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.says)) << c.step;
    }
    engine::LogCapture log;
    // The top level must be an object, so a list is refused even before any step is looked at.
    EXPECT_FALSE(ParseStory("[1, 2]", "list", kFrame));
    EXPECT_FALSE(LoadStory("/nonexistent/story.json", kFrame));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read"));
}

TEST(Story, AnUnknownKeyOfAStepIsLoggedAndTheStepKept) {
    engine::LogCapture log;
    auto story = ParseStory(R"({"input": [{"scene": "Game", "at": 2, "tap": "PauseButton", "colour": "red"}]})",
                            "extra", kFrame);
    ASSERT_TRUE(story);
    ASSERT_EQ(story->steps.size(), 1u);
    // The known fields are still read: 2 seconds give frame 120.
    EXPECT_EQ(story->steps[0].frame, 120);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "story: extra: input step 1.colour: unknown field; ignored"));
}

TEST(Story, TheApplicationInTheBackgroundPlaysNoFrames) {
    auto story = ParseStory(R"({"input": [
        {"scene": "PerformanceDetecting", "at": 1, "app": "pause"},
        {"scene": "PerformanceDetecting", "at": 3, "app": "resume"},
        {"scene": "PerformanceDetecting", "at": 4, "app": "quit"}]})",
                            "inline", kFrame);
    ASSERT_TRUE(story);
    SessionOptions options;
    // The story's clock runs on while paused, or the resume at 3 would not be reached. Seconds 1
    // to 3 play nothing, which leaves about 120 frames; the tolerance of 2 allows for the frames
    // at the edges.
    const SessionResult result = RunSession(options, *story);
    // Four seconds of the story, two of them in the background.
    EXPECT_NEAR(result.summary["frames"].get<int>(), 2 * 60, 2);
    EXPECT_EQ(result.summary["wallet"]["pauses"], 1);
}

// A tap that must leave a toggle on is skipped once a stored setting from an earlier run has it
// on already, so the same story plays the same in a data folder used before.
TEST(Story, ATapThatLeavesAToggleOnSkipsAToggleAlreadyOn) {
    const std::string city = R"({"scene": "Game", "at": 3, "tap": "PauseButton"},
        {"scene": "Game", "at": 3.3, "tap": "AutoAimToggle", "leave": "on"},
        {"scene": "Game", "at": 3.6, "tap": "ResumeButton"},
        {"scene": "Game", "at": 4, "app": "quit"})";
    // The first run answers the first-start popup on its way through the menu; the second has none.
    const std::optional<Story> stories[2] = {
        ParseStory(R"({"input": [)" + tests::MenuToFreePlay() + "," + city + "]}", "inline", kFrame),
        ParseStory(R"({"input": [)" + tests::MenuToFreePlayAgain() + "," + city + "]}", "inline", kFrame)};
    ASSERT_TRUE(stories[0] && stories[1]);
    const std::filesystem::path dir = tests::UniqueTempPath("brannic_story_leave_on");
    // The first run has to find no stored toggle, so anything left in the folder goes first.
    std::filesystem::remove_all(dir);
    SessionOptions options;
    // Both runs use this folder, which is how the first one's setting reaches the second.
    options.dataDir = dir.string();
    bool autoAimAtStart[2] = {};
    for (int run = 0; run < 2; ++run) {
        bool& atStart = autoAimAtStart[run];
        // Called as the scene loads, before the tap at 3.3 seconds, so it sees the setting as the
        // run before left it. It is set anew for each run, to write into that run's slot.
        options.onSceneLoaded = [&](engine::World&, const std::string& scene) {
            const std::string key = game::player::TargetManager::AutoAimKey;
            // With no stored key the slot keeps its false, which is what the first run expects.
            if (scene == "Game" && game::core::BaseProfile::HasKey(key))
                atStart = game::core::BaseProfile::ResolveValueWitoutDefault<bool>(key).value_or(false);
        };
        engine::LogCapture log;
        RunSession(options, *stories[run]);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        // The skip is logged in the second run only; in the first the toggle is off and the tap
        // goes through.
        EXPECT_EQ(log.Contains("'AutoAimToggle' is already on"), run == 1);
    }
    EXPECT_FALSE(autoAimAtStart[0]);
    EXPECT_TRUE(autoAimAtStart[1]);  // the first run's tap switched it on and stored it
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app
