/*
 * Feeds small JSON texts through ReadRows, ReadRow and ReadValue, then checks what landed in the
 * C++ values and the exact warnings logged. A row struct lists its fields in Visit, and that one
 * method serves both reading and, through ToJson, writing. The caller passes a starting path such
 * as "weapons"; the reader extends it with an index and field names to say where a fault lies. The
 * tests create their LogCapture before they read, so the warnings are there to count.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/json/fields.h"

namespace engine {
namespace {

// The values leave a gap, so Ranged is 3 although it is the second name. The "enum given as its
// number" case passes that valid 3 and still expects a refusal: only names are accepted.
enum class Kind { Melee = 0, Ranged = 3 };

}  // namespace

// An explicit specialization has to sit in a namespace that encloses its template, so the unnamed
// namespace is closed before it and reopened after. Kind stays visible here all the same.
template <>
struct EnumNames<Kind> {
    static constexpr std::pair<Kind, const char*> kNames[] = {{Kind::Melee, "Melee"}, {Kind::Ranged, "Ranged"}};
};

namespace {

struct Grip {
    float weight = 1;
    void Visit(Fields& f) { f("weight", weight); }
};

// A weapon row: a name it cannot do without, the rest with defaults.
struct Weapon {
    std::string name;
    Kind kind = Kind::Melee;
    int32_t damage = 10;
    float range = 1.5f;
    std::vector<int32_t> combo;
    Grip grip;

    void Visit(Fields& f) {
        f.Required("name", name);
        f("kind", kind);
        f("damage", damage);
        f("range", range);
        f("combo", combo);
        f("grip", grip);
        // Runs after the fields are read, so damage holds the row's value or its default of 10.
        // The IsReading test is needed because Visit is also called when writing. A damage of -4
        // costs the whole row, logged as "below 0".
        if (f.IsReading() && damage < 0) f.Reject("damage", "below 0");
    }
};

// A row written as an array: ["Range", value, min, max].
struct Span {
    // Makes the row positional: the order of calls in Visit is the order of elements in the array,
    // so swapping two calls changes the format.
    static constexpr bool kAsArray = true;
    std::string kind;
    float value = 0;
    std::vector<std::string> labels;
    void Visit(Fields& f) {
        f.Required("kind", kind);
        f.Required("value", value);
        // Takes whatever follows the first two elements, and may come up empty. Its indexes start
        // again at 0, so a bad third element of the row is reported as labels[0].
        f.Rest("labels", labels);
    }
};

struct Pair {
    static constexpr bool kAsArray = true;
    int32_t a = 0;
    // With no Rest call, a second element has no field to go to.
    void Visit(Fields& f) { f("a", a); }
};

// A row holding a table of its own.
struct Armoury {
    std::string name;
    std::vector<Weapon> weapons;
    void Visit(Fields& f) {
        f.Required("name", name);
        // Rows drops bad entries one at a time, whereas a bad element in a plain list such as
        // combo costs the whole weapon.
        f.Rows("weapons", weapons);
    }
};

// EXPECT_TRUE does not stop the test, so bad text yields a default Json and the caller carries on;
// the text is printed with the failure.
Json Parse(const std::string& text) {
    std::optional<Json> json = ParseJson(text);
    EXPECT_TRUE(json) << text;
    return json.value_or(Json());
}

// The second of three rows is damaged in one way; the other two load, one line names the fault.
TEST(TableRows, ADamagedRowIsLoggedWithItsPlaceAndSkippedTheRestKept) {
    struct Case {
        const char* name;
        const char* row;
        const char* logged;  // the whole warning line
    };
    // Every path says weapons[1] because the damaged row is second, counting from 0. The range
    // cases go past what the member can hold: 10000000000 is above the int32_t limit of
    // 2147483647, and 1e300 is above a float's limit of about 3.4e38. 1e10 is a whole number too,
    // but written as a float it is refused for its kind, before range matters.
    const Case cases[] = {
        {"wrong kind", R"({"name": "Axe", "damage": "high"})",
         "weapons[1].damage: expected an integer, found string; skipped"},
        {"unknown enum name", R"({"name": "Axe", "kind": "Magic"})",
         "weapons[1].kind: unknown name \"Magic\"; skipped"},
        {"enum given as its number", R"({"name": "Axe", "kind": 3})",
         "weapons[1].kind: expected a name, found number; skipped"},
        {"missing required field", R"({"kind": "Ranged"})", "weapons[1].name: missing; skipped"},
        {"integer out of the member's range", R"({"name": "Axe", "damage": 10000000000})",
         "weapons[1].damage: 10000000000 is out of range; skipped"},
        {"float for an integer, never cut", R"({"name": "Axe", "damage": 1e10})",
         "weapons[1].damage: expected an integer, found 10000000000.0; skipped"},
        {"float out of float's range", R"({"name": "Axe", "range": 1e300})",
         "weapons[1].range: 1e+300 is out of range; skipped"},
        {"bad element of a list", R"({"name": "Axe", "combo": [1, "two"]})",
         "weapons[1].combo[1]: expected an integer, found string; skipped"},
        {"bad field of a nested record", R"({"name": "Axe", "grip": {"weight": true}})",
         "weapons[1].grip.weight: expected a number, found boolean; skipped"},
        {"the row's own check", R"({"name": "Axe", "damage": -4})", "weapons[1].damage: below 0; skipped"},
        {"not an object", R"(["Axe"])", "weapons[1]: a row must be an object, found array; skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const Json table = Parse(std::string(R"([{"name": "Sword", "kind": "Melee"}, )") + c.row +
                                 R"(, {"name": "Bow", "kind": "Ranged", "damage": 7}])");
        std::vector<Weapon> weapons = ReadRows<Weapon>(table, "weapons");
        // ASSERT, not EXPECT, as the lines below index both rows.
        ASSERT_EQ(weapons.size(), 2u);
        EXPECT_EQ(weapons[0].name, "Sword");
        // Kept rows close up: Bow is at index 2 in the table but 1 in the result, while the log
        // counts by the table.
        EXPECT_EQ(weapons[1].name, "Bow");
        EXPECT_EQ(weapons[1].kind, Kind::Ranged);
        EXPECT_EQ(weapons[1].damage, 7);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_EQ(log.Entries().front().message, c.logged);
    }
}

TEST(TableRows, AnExtraFieldIsLoggedAndTheRowKept) {
    LogCapture log;
    const Json table = Parse(R"([{"name": "Axe", "colour": "red", "grip": {"weight": 2, "wrap": 1}}])");
    std::vector<Weapon> weapons = ReadRows<Weapon>(table, "Tables/Weapons");
    ASSERT_EQ(weapons.size(), 1u);
    EXPECT_EQ(weapons[0].grip.weight, 2);
    // One warning for the row's own extra field and one for the extra inside grip.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tables/Weapons[0].colour: unknown field; ignored"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tables/Weapons[0].grip.wrap: unknown field; ignored"));
}

TEST(TableRows, GoodRowsReadEveryFieldAndMissingOptionalFieldsKeepTheirDefaults) {
    LogCapture log;
    const Json table = Parse(R"([{"name": "Bow", "kind": "Ranged", "damage": 7, "range": 30.5, "combo": [1, 2],
                                  "grip": {"weight": 0.5}}, {"name": "Club"}])");
    std::vector<Weapon> weapons = ReadRows<Weapon>(table, "weapons");
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(weapons[0].kind, Kind::Ranged);
    // 30.5 and 0.5 are exact in binary, so comparing floats for equality is sound here.
    EXPECT_EQ(weapons[0].range, 30.5f);
    EXPECT_EQ(weapons[0].combo, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(weapons[0].grip.weight, 0.5f);
    // Club gives only its name, so Melee and 10 come from Weapon's member initializers, and no
    // warning is logged for the absent fields.
    EXPECT_EQ(weapons[1].kind, Kind::Melee);
    EXPECT_EQ(weapons[1].damage, 10);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // Enums with names are written by them.
    EXPECT_EQ(ToJson(weapons[0])["kind"], "Ranged");
}

TEST(TableRows, ATableThatIsNotAListGivesNoRows) {
    LogCapture log;
    // The object would make a good Weapon by itself, yet it is not taken as a table of one row.
    EXPECT_TRUE(ReadRows<Weapon>(Parse(R"({"name": "Axe"})"), "Tables/Weapons").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tables/Weapons: expected an array of rows, found object"));
}

TEST(TableRows, ATableInsideARowSkipsOnlyItsBadRows) {
    LogCapture log;
    // North loses only its middle weapon, leaving Axe and Bow. The second armoury lacks its
    // required name, so it goes entirely, which makes two warnings.
    const Json table = Parse(R"([{"name": "North", "weapons": [{"name": "Axe"}, {"name": 4}, {"name": "Bow"}]},
                                 {"weapons": []}])");
    std::vector<Armoury> armouries = ReadRows<Armoury>(table, "armouries");
    ASSERT_EQ(armouries.size(), 1u);
    ASSERT_EQ(armouries[0].weapons.size(), 2u);
    EXPECT_EQ(armouries[0].weapons[1].name, "Bow");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "armouries[0].weapons[1].name: expected a string, found number; skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "armouries[1].name: missing; skipped"));
}

TEST(TableRows, AnArrayRowReadsItsFieldsInOrderAndWritesTheSameArray) {
    struct Case {
        const char* name;
        const char* row;
        bool read;
        // Null when the row is expected to load, and then not compared.
        const char* logged;
    };
    const Case cases[] = {
        {"all fields", R"(["Range", 2.5, "a", "b"])", true, nullptr},
        {"no tail", R"(["Range", 2.5])", true, nullptr},
        {"missing field", R"(["Range"])", false, "spans.FOV.value: missing; skipped"},
        {"wrong kind", R"(["Range", "wide"])", false, "spans.FOV.value: expected a number, found string; skipped"},
        {"bad tail element", R"(["Range", 1, 2])", false,
         "spans.FOV.labels[0]: expected a string, found number; skipped"},
        {"an object instead", R"({"kind": "Range"})", false,
         "spans.FOV: a row must be an array, found object; skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const Json json = Parse(c.row);
        Span span;
        EXPECT_EQ(ReadRow(json, span, "spans.FOV"), c.read);
        if (c.read) {
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
            // Writing must give back the input, so an empty tail adds nothing: ["Range", 2.5]
            // stays two elements.
            EXPECT_EQ(ToJson(span), json);
        } else {
            ASSERT_EQ(log.Count(LogLevel::Warning), 1);
            EXPECT_EQ(log.Entries().front().message, c.logged);
        }
    }
    LogCapture log;
    Pair pair;
    // The 2 has no field name to report, so its position, [1], stands in the path. The row still
    // counts as read.
    EXPECT_TRUE(ReadRow(Parse("[1, 2]"), pair, "pairs[0]"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "pairs[0][1]: unknown field; ignored"));
}

TEST(TableRows, ARefusalCanGoToTheCallerInsteadOfTheLog) {
    LogCapture log;
    Weapon weapon;
    std::string refusal;
    // Given a string to fill, ReadRow puts the reason there without the "; skipped" ending, and
    // logs no warning.
    EXPECT_FALSE(ReadRow(Parse(R"({"name": "Axe", "kind": "Magic"})"), weapon, "input step 2", &refusal));
    EXPECT_EQ(refusal, "input step 2.kind: unknown name \"Magic\"");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(TableRows, AValueStandingAloneIsReadOrLeftAsItWas) {
    LogCapture log;
    float seconds = 0.25f;
    EXPECT_TRUE(ReadValue(Parse("0.5"), seconds, "presets.Transitions.Aim"));
    EXPECT_EQ(seconds, 0.5f);
    EXPECT_FALSE(ReadValue(Parse("\"fast\""), seconds, "presets.Transitions.Aim"));
    // Still 0.5 from the read before, not the initial 0.25: a failed read does not touch the
    // value.
    EXPECT_EQ(seconds, 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "presets.Transitions.Aim: expected a number, found string; skipped"));
}

}  // namespace
}  // namespace engine
