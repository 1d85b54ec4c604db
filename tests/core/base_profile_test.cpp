/*
 * Checks the text format that DorvelSerializier writes and reads, and how BaseProfile keeps values
 * in that format in the engine settings. The serializer tests compare whole texts, since saved
 * profiles depend on the exact tags and number formats. The profile tests store and resolve values
 * through BaseProfile, and use Stored and Put to see or plant the raw text behind it. Much of the
 * file is about bad data: missing keys, foreign types, wrong array counts and deep nesting have to
 * end in a default, an empty result or a defined exception.
 */
#include "core/persistence/base_profile.h"

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "items_shop/loadout/loadout.h"
#include "items_shop/loadout/player_store_profile.h"
#include "player/progress/player_info_manager.h"

namespace game::core {
namespace {

// A test enum that is stored by name; the names come from the EnumNames specialization below.
enum class Tint { Red = 0, Blue = 1 };

// A record as the game stores them: fields listed once, a tag of its own.
struct Badge {
    // Written as the record's $type and compared on reading, so a text with another tag is not
    // taken for a Badge.
    static constexpr const char* DorvelTag = "Game.Tests.Badge";
    std::string title;
    float weight = 0;
    // Hands each field over by reference, so one listing can serve both writing and reading. The
    // order of the calls is the order of the fields in the stored text.
    template <class F>
    void Visit(F& f) {
        f("title", title);
        f("weight", weight);
    }
};

// Reads the raw text past BaseProfile, under the prefix that BaseProfile puts before each key.
// Unlike ResolveValue it never writes a default.
std::string Stored(const std::string& key) {
    return engine::Settings::GetString(std::string("v1_3_") + key);
}
// Plants any text under a profile key, damaged ones included, which StoreValue could not produce.
void Put(const std::string& key, const std::string& text) {
    engine::Settings::SetString(std::string("v1_3_") + key, text);
}

}  // namespace
}  // namespace game::core

// A template of the engine namespace can't be specialized inside game::core, so the namespaces
// close above and open again below. It has to stand before the first use that serializes a Tint.
template <>
struct engine::EnumNames<game::core::Tint> {
    static constexpr const char* kTypeName = "Game.Tests.Tint";
    using Tint = game::core::Tint;
    static constexpr std::pair<Tint, const char*> kNames[] = {{Tint::Red, "Red"}, {Tint::Blue, "Blue"}};
};

namespace game::core {
namespace {

// Pins the exact text of each scalar kind. The same 0.3f is written as 0.3 when stored as a float,
// but as 0.300000011920929 once widened to double, so the C++ type passed in decides the text as
// well as the tag.
TEST(DorvelSerializierTest, StoredTextsOfEveryScalarKind) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // A local time with an offset of 120 minutes, which the text shows as +02:00.
    engine::DateTime local(2024, 5, 1, 12, 34, 56, 0, engine::DateTimeKind::Local, 120);
    // A tick is 100 ns, so 1234567 of them fill all seven decimals of the seconds: .1234567.
    local = local.AddTicks(1234567);
    const Case cases[] = {
        {DorvelSerializier::JSONSerialize(true), R"({"$content":true,"$type":"System.Boolean"})"},
        {DorvelSerializier::JSONSerialize(int32_t{650}), R"({"$content":650,"$type":"System.Int32"})"},
        {DorvelSerializier::JSONSerialize(int32_t{-3}), R"({"$content":-3,"$type":"System.Int32"})"},
        {DorvelSerializier::JSONSerialize(int64_t{0}), R"({"$content":0,"$type":"System.Int64"})"},
        {DorvelSerializier::JSONSerialize(1.0f), R"({"$content":1.0,"$type":"System.Single"})"},
        {DorvelSerializier::JSONSerialize(0.3f), R"({"$content":0.3,"$type":"System.Single"})"},
        // Rounded to 7 digits, then printed as a double: plain digits up to 15 places.
        {DorvelSerializier::JSONSerialize(12345678.0f), R"({"$content":12345680.0,"$type":"System.Single"})"},
        {DorvelSerializier::JSONSerialize(1e10f), R"({"$content":10000000000.0,"$type":"System.Single"})"},
        {DorvelSerializier::JSONSerialize(1.5e-5f), R"({"$content":1.5E-05,"$type":"System.Single"})"},
        {DorvelSerializier::JSONSerialize(static_cast<double>(0.3f)),
         R"({"$content":0.300000011920929,"$type":"System.Double"})"},
        {DorvelSerializier::JSONSerialize(1e20), R"({"$content":1E+20,"$type":"System.Double"})"},
        {DorvelSerializier::JSONSerialize(local),
         R"({"$content":"2024-05-01T12:34:56.1234567+02:00","$type":"System.DateTime"})"},
        {DorvelSerializier::JSONSerialize(std::string("abc")), R"({"$content":"abc","$type":"System.String"})"},
        {DorvelSerializier::JSONSerialize(std::string("a\"b\\c\n\t")),
         R"({"$content":"a\"b\\c\n\t","$type":"System.String"})"},
        {DorvelSerializier::JSONSerialize(std::string("\xC3\xA9\xF0\x9F\x98\x80")),
         R"({"$content":"\u00e9\ud83d\ude00","$type":"System.String"})"},
        {DorvelSerializier::JSONSerialize(Tint::Blue), R"({"$content":"Blue","$type":"Game.Tests.Tint"})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// Writing uses only escapes that JSON knows, while reading also takes the short forms for NUL and
// bell found in older texts.
TEST(DorvelSerializierTest, ControlCharactersAreJsonEscapesAndOldEscapesStillRead) {
    // The length is given because the text holds a NUL as its second character; without it the
    // string would end after the a.
    const std::string value("a\0b\ac", 5);
    const std::string text = DorvelSerializier::JSONSerialize(value);
    EXPECT_EQ(text, R"({"$content":"a\u0000b\u0007c","$type":"System.String"})");
    // With exceptions turned off, parse returns a discarded value for bad input, so this shows
    // that a standard JSON parser accepts the text.
    EXPECT_FALSE(Json::parse(text, nullptr, false).is_discarded());
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<std::string>(text), value);
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<std::string>(R"({"$content":"a\0b\ac","$type":"System.String"})"),
              value);
}

// The key type decides the shape of a map: string keys become members of the object, while other
// keys go into $content as a list of Key and Value pairs.
TEST(DorvelSerializierTest, CollectionsAndRecords) {
    std::map<std::string, bool> flags{{"A", true}};
    EXPECT_EQ(DorvelSerializier::JSONSerialize(flags),
              R"({"A":true,"$type":"System.Collections.Generic.Dictionary`2[System.String,System.Boolean]"})");
    std::map<int32_t, int32_t> counts{{3, 20}};
    EXPECT_EQ(
        DorvelSerializier::JSONSerialize(counts),
        R"({"$content":[{"Key":3,"Value":20}],"$type":"System.Collections.Generic.Dictionary`2[System.Int32,System.Int32]"})");
    EXPECT_EQ(DorvelSerializier::JSONSerialize(std::vector<int32_t>{4, 7}),
              R"({"$content":[4,7],"$type":"System.Int32[]"})");
    Badge badge{"gold", 2};
    const std::string text = DorvelSerializier::JSONSerialize(badge);
    EXPECT_EQ(text, R"({"title":"gold","weight":2.0,"$type":"Game.Tests.Badge"})");

    auto back = DorvelSerializier::JSONDeserialize<Badge>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, "gold");
    // The list form has to read back into an equal map, as does the member form on the next line.
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<decltype(counts)>(DorvelSerializier::JSONSerialize(counts)), counts);
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<decltype(flags)>(DorvelSerializier::JSONSerialize(flags)), flags);
}

// Two kinds of failure are kept apart: well-formed text with a wrong tag, or a bare null, gives an
// empty result, while text that isn't complete JSON throws.
TEST(DorvelSerializierTest, TagsOutsideTheKnownKindsGiveNoValue) {
    // The content 5 would fit an int32_t; the unknown tag alone is enough to refuse it.
    EXPECT_FALSE(DorvelSerializier::JSONDeserialize<int32_t>(R"({"$content":5,"$type":"System.IO.FileInfo"})"));
    EXPECT_FALSE(DorvelSerializier::JSONDeserialize<Badge>(R"({"title":"x","$type":"Game.Other"})"));
    EXPECT_FALSE(DorvelSerializier::JSONDeserialize<int32_t>("null"));
    // An empty text is a parse error as well, not a missing value.
    EXPECT_THROW(DorvelSerializier::JSONDeserialize<int32_t>(""), DorvelParseError);
    EXPECT_THROW(DorvelSerializier::JSONDeserialize<int32_t>("{\"$content\":"), DorvelParseError);
}

// The tag tells how the value was stored, and the reader converts from there to the type asked
// for. A value that has no counterpart in that type gives an empty result.
TEST(DorvelSerializierTest, ScalarsConvertToTheKindAskedFor) {
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<double>(R"({"$content":7,"$type":"System.Int32"})"), 7.0);
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<std::string>(R"({"$content":7,"$type":"System.Int32"})"), "7");
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<int32_t>(R"({"$content":"42","$type":"System.String"})"), 42);
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<float>(R"({"$content":0.300000011920929,"$type":"System.Double"})"),
              0.3f);
    EXPECT_FALSE(DorvelSerializier::JSONDeserialize<int32_t>(R"({"$content":"many","$type":"System.String"})"));
    // 5000000000 is above the int32_t maximum of 2147483647, so it is refused rather than wrapped.
    EXPECT_FALSE(DorvelSerializier::JSONDeserialize<int32_t>(R"({"$content":5000000000,"$type":"System.Int64"})"));
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<Tint>(R"({"$content":"Red","$type":"System.String"})"), Tint::Red);
    // 1E+19 lies beyond the int64_t maximum of about 9.22E+18. Casting such a double would be
    // undefined behaviour, so the range has to be checked before the conversion.
    EXPECT_FALSE(DorvelSerializier::JSONDeserialize<int64_t>(R"({"$content":1E+19,"$type":"System.Double"})"));
    // Losing a fraction is allowed, unlike leaving the range: 2.5 reads as 2.
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<int32_t>(R"({"$content":2.5,"$type":"System.Double"})"), 2);
    EXPECT_EQ(DorvelSerializier::JSONDeserialize<bool>(R"({"$content":"True","$type":"System.String"})"), true);
}

// ResolveValue is a read that may write: a missing or unreadable value is replaced in storage by
// the default, so later reads agree on it.
TEST(BaseProfileTest, ResolveWritesTheDefaultOnFirstReadAndOnDamage) {
    engine::World world;
    EXPECT_EQ(BaseProfile::ResolveValue("X", 5), 5);
    EXPECT_EQ(Stored("X"), R"({"$content":5,"$type":"System.Int32"})");
    // The first call stored 5, so this other default is ignored.
    EXPECT_EQ(BaseProfile::ResolveValue("X", 9), 5);

    // Four sorts of damage: a null, broken JSON, content that doesn't fit its tag, and an unknown
    // tag. Each has to give the default 8 and be overwritten by it.
    for (const char* damaged :
         {"null", "{oops", R"({"$content":"x","$type":"System.Int32"})", R"({"$content":1,"$type":"Unknown.Kind"})"}) {
        Put("X", damaged);
        EXPECT_EQ(BaseProfile::ResolveValue("X", 8), 8) << damaged;
        EXPECT_EQ(Stored("X"), R"({"$content":8,"$type":"System.Int32"})");
    }
}

// The stored Badge is valid text with the wrong tag for a Loadout. The read has to fall back
// without throwing, and the fallback then takes the place of the Badge in storage.
TEST(BaseProfileTest, ARecordOfAnotherTypeIsUnreadableNotAnError) {
    engine::World world;
    BaseProfile::StoreValue(Badge{"gold", 1}, "Loadout");
    items_shop::Loadout fallback;
    fallback.Weapons[items_shop::Loadout::KeyFromWeaponSlot(0)] = 17;
    items_shop::Loadout read = BaseProfile::ResolveValue("Loadout", fallback);
    EXPECT_EQ(read.Weapons.at("WeaponSlot0"), 17);
    EXPECT_NE(Stored("Loadout").find("\"$type\":\"Game.Shop.Loadout\""), std::string::npos);
}

// GetValue is the strict read: with no value it throws, and it leaves the key absent where
// ResolveValue would have stored a default.
TEST(BaseProfileTest, RequiredReadRaisesAndWritesNothing) {
    engine::World world;
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Missing"), BaseProfile::NullValueStoredExeption);
    EXPECT_FALSE(BaseProfile::HasKey("Missing"));
    BaseProfile::StoreValue(int64_t{12}, "Ticks");
    EXPECT_EQ(BaseProfile::GetValue<int64_t>("Ticks"), 12);
}

// This read reports failure through an empty result and an error that names the full key with its
// prefix. A key that was never stored is logged the same way, and nothing is written.
TEST(BaseProfileTest, ReadWithoutDefaultLogsUnparsableText) {
    engine::World world;
    engine::LogCapture log;
    EXPECT_FALSE(BaseProfile::ResolveValueWitoutDefault<Badge>("Nope"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BaseProfile: Error loading value with key = v1_3_Nope"));
    EXPECT_FALSE(BaseProfile::HasKey("Nope"));
}

// Sound volume is stored as a double and music volume as a float, so the same 0.3f leaves two
// different texts. Both have to read back as exactly 0.3f.
TEST(BaseProfileTest, VolumesAreStoredInTheirOwnWidths) {
    engine::World world;
    BaseProfile::SetSoundVolume(0.3f);
    BaseProfile::SetMusicVolume(0.3f);
    EXPECT_EQ(Stored("SoundVolume"), R"({"$content":0.300000011920929,"$type":"System.Double"})");
    EXPECT_EQ(Stored("MusicVolume"), R"({"$content":0.3,"$type":"System.Single"})");
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.3f);
    EXPECT_EQ(BaseProfile::MusicVolume(), 0.3f);
    EXPECT_FALSE(BaseProfile::SkipTraining());
    // Reading SkipTraining above has already stored its default, so the key exists by now.
    EXPECT_EQ(Stored("SkipTraining"), R"({"$content":false,"$type":"System.Boolean"})");
}

// An array is a count under its name plus Length, and one key for each element under its name plus
// the index. The count decides how much is read.
TEST(BaseProfileTest, ArraysSpreadOverNumberedKeys) {
    engine::World world;
    BaseProfile::StoreArray(std::vector<int32_t>{4, 7}, "A");
    EXPECT_EQ(Stored("ALength"), R"({"$content":2,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("A0"), R"({"$content":4,"$type":"System.Int32"})");
    EXPECT_EQ(Stored("A1"), R"({"$content":7,"$type":"System.Int32"})");

    BaseProfile::StoreArray(std::vector<int32_t>{9}, "A");
    EXPECT_TRUE(BaseProfile::HasKey("A1"));  // a stale element stays, never read again
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("A"), (std::vector<int32_t>{9}));

    // With a count of 1 the new element goes to index 1, over the stale 7, and the count becomes
    // 2.
    BaseProfile::StoreLastElementOfArray(5, "A");
    EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("A"), (std::vector<int32_t>{9, 5}));

    // An array that was never stored reads as no value, not as an empty vector, and the read
    // leaves a count of 0 behind.
    EXPECT_FALSE(BaseProfile::ResolveArray<float>("Never"));
    EXPECT_EQ(Stored("NeverLength"), R"({"$content":0,"$type":"System.Int32"})");

    BaseProfile::ClearArray("Empty");
    EXPECT_EQ(Stored("EmptyLength"), R"({"$content":0,"$type":"System.Int32"})");
    BaseProfile::ClearArray("A");
    EXPECT_FALSE(BaseProfile::HasKey("A0"));
    EXPECT_FALSE(BaseProfile::ResolveArray<int32_t>("A"));
}

// The count may be larger than what is stored. Reading has to stop at the first missing element: a
// count of 5 over A0 and A1 gives {10, 11} and one warning.
TEST(BaseProfileTest, AStoredCountIsTrustedOnlyAsFarAsElementsExist) {
    struct Case {
        const char* name;
        int32_t count;
        int stored;  // elements A0 .. A(stored-1)
        std::optional<std::vector<int32_t>> read;
    };
    const Case cases[] = {
        {"the largest count over three elements", INT32_MAX, 3, std::vector<int32_t>{10, 11, 12}},
        {"the largest count over nothing", INT32_MAX, 0, std::nullopt},
        {"a count past the last element", 5, 2, std::vector<int32_t>{10, 11}},
        {"an intact array", 3, 3, std::vector<int32_t>{10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so elements stored by the case before can't be found by this
        // one.
        engine::World world;
        engine::LogCapture capture;
        BaseProfile::StoreValue(c.count, "ALength");
        for (int i = 0; i < c.stored; ++i) BaseProfile::StoreValue(10 + i, "A" + std::to_string(i));
        // With no element at all the result is empty even though the count is INT32_MAX, so the
        // count can't be used to size anything up front.
        EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("A"), c.read);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.count == c.stored ? 0 : 1);

        // Appending goes right after the last element there, and the count follows it.
        BaseProfile::StoreLastElementOfArray(99, "A");
        // The new count comes from the elements found: two stored under a count of 5 give 3.
        // Adding one to a stored INT32_MAX would overflow.
        EXPECT_EQ(BaseProfile::ResolveValue("ALength", 0), c.stored + 1);
        EXPECT_EQ(BaseProfile::ResolveArray<int32_t>("A")->back(), 99);
    }
}

// Clearing has to match whole keys: the array name followed by a plain index below the count.
// Sharing the first letter is not enough to be removed.
TEST(BaseProfileTest, ClearingAnArrayRemovesOnlyItsElementsBelowTheCount) {
    engine::World world;
    BaseProfile::StoreValue(INT32_MAX, "ALength");
    // A12 stands past a gap, so clearing can't stop at the first missing element as reading does.
    for (const char* element : {"A0", "A1", "A12"}) BaseProfile::StoreValue(1, element);
    // Neighbours that share the prefix but are no element of A.
    for (const char* other : {"A01", "A-1", "A+1", "AB0", "A1Length", "A99999999999"})
        BaseProfile::StoreValue(2, other);
    BaseProfile::StoreValue(1, "B0");

    BaseProfile::ClearArray("A");
    for (const char* gone : {"A0", "A1", "A12"}) EXPECT_FALSE(BaseProfile::HasKey(gone)) << gone;
    for (const char* kept : {"A01", "A-1", "A+1", "AB0", "A1Length", "A99999999999", "B0"}) {
        EXPECT_TRUE(BaseProfile::HasKey(kept)) << kept;
    }
    EXPECT_EQ(Stored("ALength"), R"({"$content":0,"$type":"System.Int32"})");

    // A small count keeps the stale elements past it, as it always did.
    BaseProfile::StoreArray(std::vector<int32_t>{4, 7, 9}, "C");
    // The count is now 1, so the clear below takes C0 alone and leaves C1 and C2.
    BaseProfile::StoreArray(std::vector<int32_t>{5}, "C");
    BaseProfile::ClearArray("C");
    EXPECT_FALSE(BaseProfile::HasKey("C0"));
    EXPECT_TRUE(BaseProfile::HasKey("C1"));
    EXPECT_TRUE(BaseProfile::HasKey("C2"));
}

// Nesting beyond the limit of 64 levels has to count as unreadable in each kind of read: an empty
// result with errors logged, an exception from the strict one, and a stored default from
// ResolveValue.
TEST(BaseProfileTest, AStoredTextNestedTooDeepReadsAsUnreadable) {
    engine::World world;
    // The brackets balance, so this is well-formed JSON and only its depth can make the read fail.
    std::string deep = R"({"$content":)";
    for (int i = 0; i < 50000; ++i) deep += "[";
    deep += std::string(50000, ']') + R"(,"$type":"System.Int32"})";
    Put("Deep", deep);
    engine::LogCapture capture;
    EXPECT_EQ(BaseProfile::ResolveValueWitoutDefault<int32_t>("Deep"), std::nullopt);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "nested deeper than 64 levels"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "BaseProfile: Error loading value with key = v1_3_Deep"));
    EXPECT_THROW(BaseProfile::GetValue<int32_t>("Deep"), BaseProfile::NullValueStoredExeption);
    EXPECT_EQ(BaseProfile::ResolveValue("Deep", 5), 5);
    EXPECT_EQ(Stored("Deep"), R"({"$content":5,"$type":"System.Int32"})");
}

// A progress reset removes the listed progress keys and arrays, keeps settings and keys it doesn't
// list, and starts the wallet again. Gems go back to all that were ever received, 30 here, not to
// the 7 that were left.
TEST(BaseProfileTest, ProgressResetKeepsSystemSettingsAndReceivedGems) {
    engine::World world;
    // The wallet exists before the reset, so the checks at the end show that the live object
    // follows the storage.
    auto& wallet = engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
    BaseProfile::SetSoundVolume(0.5f);
    BaseProfile::StoreValue(3, "QualityLevel");
    BaseProfile::StoreValue(2, "Health");
    BaseProfile::StoreValue(1, "Glock");
    BaseProfile::SetSkipTraining(true);
    BaseProfile::StoreArray(std::vector<int32_t>{10, 11}, "BoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int32_t>{12}, "GemsBoughtItemsKeys");
    BaseProfile::StoreArray(std::vector<int32_t>{4}, "PlayerRelationsFactions");
    items_shop::PlayerStoreProfile::SaveLoadout(items_shop::Loadout{});
    BaseProfile::StoreValue(40, "MainVehicle");
    BaseProfile::StoreValue(900, "MoneyPlayerInfo");
    BaseProfile::StoreValue(7, "GemsPlayerInfo");
    BaseProfile::StoreValue(30, "AllReceivedGemsPlayerInfo");
    BaseProfile::StoreValue(1, "QuestFlag");

    BaseProfile::ClearBaseProfileWithoutSystemSettings();

    for (const char* gone : {"Health", "Glock", "SkipTraining", "BoughtItemsKeys0", "GemsBoughtItemsKeys0",
                             "PlayerRelationsFactions0", "Loadout", "MainVehicle"}) {
        EXPECT_FALSE(BaseProfile::HasKey(gone)) << gone;
    }
    // Settings survive, and so does QuestFlag below.
    EXPECT_EQ(BaseProfile::SoundVolume(), 0.5f);
    EXPECT_EQ(BaseProfile::ResolveValue("QualityLevel", 9), 3);
    EXPECT_EQ(BaseProfile::ResolveValue("QuestFlag", 0), 1);
    EXPECT_EQ(BaseProfile::ResolveValue("GemsPlayerInfo", 0), 30);
    // The fallback of -1 differs from the expected 0, so a pass means that 0 was really stored.
    EXPECT_EQ(BaseProfile::ResolveValue("MoneyPlayerInfo", -1), 0);
    EXPECT_EQ(wallet.GetInfoValue(player::PlayerInfoType::Gems), 30);
    EXPECT_EQ(wallet.GetInfoValue(player::PlayerInfoType::LvL), 1);
    EXPECT_EQ(wallet.GetInfoValue(player::PlayerInfoType::Money), 0);
}

}  // namespace
}  // namespace game::core
