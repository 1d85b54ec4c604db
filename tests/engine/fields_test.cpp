/*
 * Sends nested records through JSON text and back, and feeds damaged documents to the same records
 * to see what lands, what keeps its default and which warning is raised. Hero and Stats name their
 * fields in Visit, and writing and reading both go through it, so its order fixes the key order
 * and the warning order. The later tests leave records aside and give raw text to ParseJson and
 * TryParseJson, which differ in what they log and what they hand back.
 */
#include "engine/json/fields.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The gaps matter: Legend is stored as 5, not as its position 2, so the round trip shows that the
// underlying value is written.
enum class Rank { Rookie = 0, Veteran = 2, Legend = 5 };

// An aggregate that SampleHero fills by position, health first. Its defaults are not zero, so a
// skipped field cannot be mistaken for one read as zero.
struct Stats {
    int32_t health = 100;
    float speed = 1.5f;
    void Visit(Fields& f) {
        f("health", health);
        f("speed", speed);
    }
};

// Puts scalars, an enum, a nested record, containers, optionals and glm types in one document. A
// field added here needs its line in Visit too: without it the value is neither written nor read,
// and comparing two written documents cannot notice the loss.
struct Hero {
    std::string name = "nobody";
    bool unlocked = false;
    int64_t coins = 0;
    double experience = 0.0;
    Rank rank = Rank::Rookie;
    Stats stats;
    std::vector<Stats> levels;
    std::map<std::string, int32_t> items;
    std::vector<std::string> tags;
    std::vector<bool> medals;
    // Starts filled so that two outcomes stay apart: a null in the JSON empties it, while a
    // missing key or a wrong type leaves 42.
    std::optional<int32_t> bestLap = 42;
    std::optional<Stats> bonus;
    glm::vec2 icon{0.0f};
    glm::vec3 spawn{0.0f};
    // The constructor takes w first, so this is the identity rotation.
    glm::quat facing{1.0f, 0.0f, 0.0f, 0.0f};

    // The calls run in the order the tests expect. With both rank and stats.health wrong, rank is
    // reported first because it is visited first, even when stats comes first in the JSON.
    void Visit(Fields& f) {
        f("name", name);
        f("unlocked", unlocked);
        f("coins", coins);
        f("experience", experience);
        f("rank", rank);
        f("stats", stats);
        f("levels", levels);
        f("items", items);
        f("tags", tags);
        f("medals", medals);
        f("bestLap", bestLap);
        f("bonus", bonus);
        f("icon", icon);
        f("spawn", spawn);
        f("facing", facing);
    }
};

// Gives every field a value other than its default, so one that gets lost on the way shows up as a
// difference.
Hero SampleHero() {
    Hero h;
    h.name = "Mara";
    h.unlocked = true;
    // Above 4294967296, so a detour through 32 bits would change it.
    h.coins = 9000000000;
    h.experience = 0.1;
    h.rank = Rank::Legend;
    h.stats = {250, 3.25f};
    h.levels = {{110, 1.0f}, {120, 1.1f}};
    h.items = {{"rope", 2}, {"medkit", 5}};
    h.tags = {"fast", "quiet"};
    h.medals = {true, false, true};
    h.bestLap = std::nullopt;
    h.bonus = Stats{7, 0.5f};
    h.icon = {0.25f, 0.75f};
    h.spawn = {10.0f, -2.5f, 400.125f};
    // Arguments are w, x, y, z. The lone negative is therefore y, and a mix-up in the order would
    // move the minus sign in the written text.
    h.facing = glm::quat(0.5f, 0.5f, -0.5f, 0.5f);
    return h;
}

// EXPECT_TRUE and a null fallback, because the ASSERT macros return without a value and so cannot
// be used in a function that returns one.
Json Parse(const char* text) {
    std::optional<Json> json = ParseJson(text);
    EXPECT_TRUE(json) << text;
    return json.value_or(Json());
}

TEST(Fields, NestedRecordSurvivesATextRoundTrip) {
    Hero original = SampleHero();
    Json written = ToJson(original);

    // Document order follows Visit; enums are integers, empty optionals null, vectors objects.
    std::vector<std::string> keys;
    for (const auto& item : written.items()) keys.push_back(item.key());
    // Sorted keys would begin with bestLap and end with unlocked, so these two checks hold only if
    // the document keeps insertion order.
    EXPECT_EQ(keys.front(), "name");
    EXPECT_EQ(keys.back(), "facing");
    EXPECT_EQ(written["rank"], 5);
    EXPECT_TRUE(written["bestLap"].is_null());
    EXPECT_EQ(written["facing"].dump(), R"({"x":0.5,"y":-0.5,"z":0.5,"w":0.5})");

    Hero read;
    std::optional<Json> parsed = ParseJson(written.dump(2));
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(FromJson(*parsed, read));
    EXPECT_EQ(read.name, "Mara");
    EXPECT_EQ(read.coins, 9000000000);
    EXPECT_EQ(read.experience, 0.1);
    EXPECT_EQ(read.rank, Rank::Legend);
    EXPECT_EQ(read.stats.health, 250);
    ASSERT_EQ(read.levels.size(), 2u);
    // 1.1f has no exact binary form; plain equality passes only if the text brings back the very
    // same float.
    EXPECT_EQ(read.levels[1].speed, 1.1f);
    EXPECT_EQ(read.items.at("medkit"), 5);
    EXPECT_EQ(read.medals, original.medals);
    EXPECT_FALSE(read.bestLap);  // a null clears the default of 42
    ASSERT_TRUE(read.bonus);
    EXPECT_EQ(read.bonus->health, 7);
    EXPECT_EQ(read.spawn, original.spawn);
    EXPECT_EQ(read.facing, original.facing);
    // Everything else: writing what was read gives the same document.
    EXPECT_EQ(ToJson(read), written);
}

// Each document is read into a default Hero that must come out unchanged. Hero has no equality
// operator, so the comparison goes through ToJson.
TEST(Fields, ReadingKeepsDefaultsForMissingAndWrongTypedKeys) {
    struct Case {
        const char* json;
        std::vector<std::string> warnings;  // paths of the fields that were skipped
    };
    // Some values have the right kind but do not fit: 5000000000 exceeds an int32_t and 1e300
    // exceeds a float. A fraction is no integer, and 3.0 is refused for the enum. A spawn without
    // z is reported as a whole, a text in icon as icon.y; icon.x must then stay 0 although its own
    // value was good.
    const Case cases[] = {
        {R"({})", {}},
        {R"({"name": 7, "unlocked": 1, "coins": "lots"})", {"name", "unlocked", "coins"}},
        {R"({"stats": {"health": 2.5, "speed": "fast"}})", {"stats.health", "stats.speed"}},
        {R"({"stats": {"health": 5000000000}, "rank": 3.0})", {"rank", "stats.health"}},
        {R"({"stats": [], "levels": {}, "items": [], "tags": "a"})", {"stats", "levels", "items", "tags"}},
        {R"({"spawn": {"x": 1, "y": 2}, "icon": {"x": 1, "y": "2"}, "facing": 1})", {"icon.y", "spawn", "facing"}},
        {R"({"stats": {"speed": 1e300}, "bonus": 4, "bestLap": "fast", "medals": [1]})",
         {"stats.speed", "medals[0]", "bestLap", "bonus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Json source = Parse(c.json);
        Hero hero;
        // Used directly because it hands over its list of warnings, where FromJson sends them to
        // the log.
        Fields reader = Fields::Reader(source);
        hero.Visit(reader);
        // Must stop the test on a mismatch, since the loop below indexes the warnings by the
        // expected count.
        ASSERT_EQ(reader.Warnings().size(), c.warnings.size());
        for (size_t i = 0; i < c.warnings.size(); ++i) {
            // rfind with position 0 can match only at the start, which makes it a prefix test. The
            // added ": " keeps "stats" from matching "stats.health: ...".
            EXPECT_EQ(reader.Warnings()[i].rfind(c.warnings[i] + ": ", 0), 0u) << reader.Warnings()[i];
        }
        // Skipped fields keep their defaults; so does everything the JSON left out.
        Hero fresh;
        EXPECT_EQ(ToJson(hero), ToJson(fresh));
    }
}

TEST(Fields, ContainersKeepTheUsableElements) {
    Json source = Parse(R"({
        "levels": [{"health": "x"}, 7, {"health": 3}],
        "items": {"rope": 1, "bad": "two", "big": 4294967296},
        "tags": ["a", 1, "b"]
    })");
    Hero hero;
    Fields reader = Fields::Reader(source);
    hero.Visit(reader);
    // Source element 1 is a number and is dropped, so source element 2 becomes hero.levels[1]. The
    // warnings below still count by source index.
    ASSERT_EQ(hero.levels.size(), 2u);
    EXPECT_EQ(hero.levels[0].health, 100);  // element kept, bad field defaulted
    EXPECT_EQ(hero.levels[1].health, 3);
    // 4294967296 is 2 to the power 32 and would wrap to 0 in 32 bits; the entry is left out
    // instead.
    EXPECT_EQ(hero.items, (std::map<std::string, int32_t>{{"rope", 1}}));
    EXPECT_EQ(hero.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(reader.Warnings(),
              (std::vector<std::string>{
                  "levels[0].health: expected an integer, found string", "levels[1]: expected an object, found number",
                  "items.bad: expected an integer, found string", "items.big: 4294967296 is out of range",
                  "tags[1]: expected a string, found number"}));
}

TEST(Fields, FromJsonRefusesNonObjectsAndLogsSkippedFields) {
    LogCapture capture;
    for (const char* text : {"[1, 2]", "3", "null", "\"hero\""}) {
        Hero hero;
        // A name other than the default shows that a refused read neither fills the record nor
        // resets it.
        hero.name = "kept";
        EXPECT_FALSE(FromJson(Parse(text), hero)) << text;
        EXPECT_EQ(hero.name, "kept");
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "expected a JSON object"));

    Hero hero;
    // True although coins was skipped: one bad field costs a warning, not the whole read.
    EXPECT_TRUE(FromJson(Parse(R"({"coins": true, "name": "Ivo"})"), hero));
    EXPECT_EQ(hero.name, "Ivo");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "coins: expected an integer, found boolean"));
}

TEST(Fields, ParseJsonReportsErrorsWithoutThrowing) {
    LogCapture capture;
    for (const char* text : {"", "{", "{\"a\": }", "[1, 2,]", "{} trailing"}) {
        EXPECT_FALSE(ParseJson(text, "Config/Broken")) << text;
    }
    // One warning for each of the five texts, the last of which is a complete object followed by
    // more text.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 5);
    EXPECT_TRUE(capture.Contains("Config/Broken"));
    EXPECT_TRUE(capture.Contains("parse error"));
}

// Text nested `levels` deep: arrays, objects, or both in turn, around one number.
std::string Nested(int levels, const std::string& open, const std::string& close) {
    // Nested(2, "[", "]") gives [[1]].
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += "1";
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

TEST(Fields, ParseJsonRefusesTextNestedPastTheLimitBeforeBuildingIt) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    // The unclosed run of brackets is malformed as well, yet it must end in the depth error and no
    // parse warning, so depth is judged first. Brackets inside a string do not count as levels.
    const Case cases[] = {
        {"arrays at the limit", Nested(kMaxJsonDepth, "[", "]"), true},
        {"objects at the limit", Nested(kMaxJsonDepth, "{\"a\":", "}"), true},
        {"arrays one past", Nested(kMaxJsonDepth + 1, "[", "]"), false},
        {"objects one past", Nested(kMaxJsonDepth + 1, "{\"a\":", "}"), false},
        {"both in turn one past", Nested((kMaxJsonDepth + 1) / 2 + 1, "[{\"k\":", "}]"), false},
        {"a story 50000 levels deep", Nested(50000, "{\"s\":", "}"), false},
        {"never closed", std::string(200000, '['), false},
        {"brackets inside strings", "[\"" + std::string(1000, '[') + "\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the counts below cover one parse only.
        LogCapture capture;
        std::optional<Json> json = ParseJson(c.text, "stories/deep.json");
        EXPECT_EQ(json.has_value(), c.accepted);
        if (c.accepted) {
            // dump() without an indent writes no spaces and the inputs have none, so the text must
            // come back character for character.
            EXPECT_EQ(json->dump(), c.text);
            EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        } else {
            EXPECT_EQ(capture.Count(LogLevel::Error), 1) << "one clear error";
            EXPECT_EQ(capture.Count(LogLevel::Warning), 0);
            EXPECT_TRUE(capture.Contains(LogLevel::Error, "stories/deep.json: nested deeper than 64 levels"));
        }
    }
}

// Malformed text comes back only through the error string, with nothing logged; excess depth is
// both returned and logged.
TEST(Fields, TryParseJsonLeavesMalformedTextToTheCallerButLogsDepth) {
    LogCapture capture;
    std::string error;
    EXPECT_FALSE(TryParseJson("", &error));
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    EXPECT_FALSE(TryParseJson("{\"a\": ", &error));
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0);

    EXPECT_FALSE(TryParseJson(Nested(1000, "[", "]"), &error, "profile text"));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // An empty optional never equals a value, so this also checks that the parse succeeded.
    EXPECT_EQ(TryParseJson(R"({"a": [1, {"b": null}]})", &error), Json::parse(R"({"a": [1, {"b": null}]})"));
}

}  // namespace
}  // namespace engine
