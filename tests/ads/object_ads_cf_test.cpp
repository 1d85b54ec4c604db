/*
 * Checks how an ads profile is filled from stored settings, written back to them and copied to
 * another profile. The tests write keys through Settings, load a profile, and compare its fields,
 * with saveAllConfig as the way back to the store. Some texts are kept beside the lists parsed
 * from them and are saved as text, so the two forms are checked separately. A World has to be
 * alive before Settings or a profile is used, and the tests count on a new one starting without
 * stored keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mediation/object_ads_cf.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"

namespace game::ads {
namespace {

using engine::Settings;
using Types = std::vector<int32_t>;

// Gives a new profile that shares nothing with earlier ones but the stored settings, so calling it
// after saveAllConfig acts as a restart.
ObjectAdsCf Loaded() {
    ObjectAdsCf profile("default");
    profile.loadFromSettingsStore();
    return profile;
}

// Whatever step a format is given, it ends with its fixed lists, and the given text is what is
// saved back.
TEST(ObjectAdsCf, StepTextsGiveTheFixedListsButAreKeptAsStored) {
    struct Case {
        const char* name;
        const char* key;
        const char* stored;
        Types ObjectAdsCf::*circle;
        Types ObjectAdsCf::*re;
        std::string ObjectAdsCf::*text;
        Types wantCircle, wantRe;
    };
    // The numbers in the texts do not reach the lists: the 8, 3 and 1 of the first row still end
    // as {6} and {0, 10}. Interstitials differ from the other two formats in having 10 in the
    // second list.
    const Case cases[] = {
        {"interstitials",
         "cf_step_full",
         "cir:8,3#re:1",
         &ObjectAdsCf::fullStepShowCircle,
         &ObjectAdsCf::fullStepShowRe,
         &ObjectAdsCf::stepShowFull,
         {6},
         {0, 10}},
        {"rewarded",
         "cf_step_gift",
         "cir:9#re:",
         &ObjectAdsCf::giftStepShowCircle,
         &ObjectAdsCf::giftStepShowRe,
         &ObjectAdsCf::stepShowGift,
         {6},
         {0}},
        {"banners stored empty",
         "cf_step_banner",
         "",
         &ObjectAdsCf::bnStepShowCircle,
         &ObjectAdsCf::bnStepShowRe,
         &ObjectAdsCf::stepShowBanner,
         {6},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        Settings::SetString(c.key, c.stored);
        ObjectAdsCf profile = Loaded();
        EXPECT_EQ(profile.*c.circle, c.wantCircle);
        EXPECT_EQ(profile.*c.re, c.wantRe);
        EXPECT_EQ(profile.*c.text, c.stored);
        // Clearing the store first proves that the text read below was written by saveAllConfig.
        // The fallback "absent" tells a key that was not written from one written as an empty
        // text, which the banner row needs.
        Settings::DeleteAll();
        profile.saveAllConfig();
        EXPECT_EQ(Settings::GetString(c.key, "absent"), c.stored);
    }
}

TEST(ObjectAdsCf, ListTextsKeepWhatParsesAndDropTheRest) {
    engine::World world;
    // Only the first group survives, as start 1, end 10 and delta 3. The second ends before it
    // starts (20 to 10), the third has a start that is not a number, and the last has two fields
    // instead of three.
    Settings::SetString("cf_fullNumover", "1,10,3;20,10,2;x,5,1;30,40");
    Settings::SetString("cf_step_native", "0,a,10");
    // Single items are dropped here, not the whole text: the empty one and "b" go, which leaves 6
    // and 11. In the next key the space before 10 does no harm.
    Settings::SetString("cf_step_full2", "6,,b,11");
    Settings::SetString("cf_full_excluse_run", "6, 10");
    ObjectAdsCf profile = Loaded();
    ASSERT_EQ(profile.listIntervalShow.size(), 1u);
    EXPECT_EQ(profile.listIntervalShow[0].startlevel, 1);
    EXPECT_EQ(profile.listIntervalShow[0].endLevel, 10);
    EXPECT_EQ(profile.listIntervalShow[0].deltal4Show, 3);
    EXPECT_EQ(profile.nativeStepShow, (Types{0, 10}));
    EXPECT_EQ(profile.full2StepShowCircle, (Types{6, 11}));
    EXPECT_EQ(profile.fullExcluseShowRunning, (Types{6, 10}));
    // An empty text changes nothing.
    profile.parSerStepFull2("");
    EXPECT_EQ(profile.full2StepShowCircle, (Types{6, 11}));

    // Parsing replaces the list and does not add to it: the group 1,10,3 was already held from the
    // load, yet it appears once in the text built from the list.
    profile.parserIntervalnumoverfull("1,10,3;11,50,2");
    EXPECT_EQ(profile.listIntervaltoString(), "1,10,3;11,50,2");
}

// Every key survives a save and a fresh load, the high-priority indices and the rectangle floor
// list among them; the native list alone is not written.
TEST(ObjectAdsCf, SavedValuesSurviveARestart) {
    engine::World world;
    ObjectAdsCf before = Loaded();
    // The values differ from the defaults, such as 11 against a mask of 15 or 12000 against 30000,
    // so a key that was not saved would show up after the load.
    before.maskAdsStatus = 11;
    before.fullTimeStart = 60000;
    before.fullDeltatime = 12000;
    before.giftDeltatime = 7000;
    before.giftTotalOfday = 9;
    before.fullShowPlaying = 1;
    before.stepFloorGrECPMBannerRect = "ca-app-pub-1/2;ca-app-pub-1/3";
    before.idxHighPriorityBanner = 1;
    before.idxHighPriorityFull = 2;
    before.idxHighPriorityGift = 3;
    before.yandexStepFloorECPMGift = "y1";
    before.OpenAdShowtype = 3;
    before.parserIntervalnumoverfull("2,9,4");
    before.nativeStepShow = {3};
    before.saveAllConfig();

    ObjectAdsCf after = Loaded();
    EXPECT_EQ(after.maskAdsStatus, 11);
    EXPECT_EQ(after.fullTimeStart, 60000);
    // The store holds a thousandth of the value in memory: 60000 is written as 60 and multiplied
    // back when loaded.
    EXPECT_EQ(Settings::GetInt("cf_fullTimeStart"), 60);
    EXPECT_EQ(after.fullDeltatime, 12000);
    EXPECT_EQ(after.giftDeltatime, 7000);
    EXPECT_EQ(after.giftTotalOfday, 9);
    EXPECT_EQ(after.fullShowPlaying, 1);
    EXPECT_EQ(after.stepFloorGrECPMBannerRect, "ca-app-pub-1/2;ca-app-pub-1/3");
    EXPECT_EQ(after.idxHighPriorityBanner, 1);
    EXPECT_EQ(after.idxHighPriorityFull, 2);
    EXPECT_EQ(after.idxHighPriorityGift, 3);
    EXPECT_EQ(after.yandexStepFloorECPMGift, "y1");
    EXPECT_EQ(after.OpenAdShowtype, 3);
    EXPECT_EQ(after.listIntervaltoString(), "2,9,4");
    EXPECT_FALSE(Settings::HasKey("cf_step_native"));
    // The {3} set before saving is lost, and the missing key gives the default list again.
    EXPECT_EQ(after.nativeStepShow, (Types{0, 10}));
}

TEST(ObjectAdsCf, AbsentKeysTakeTheDefaultsGiven) {
    engine::World world;
    ObjectAdsCf plain = Loaded();
    EXPECT_EQ(plain.fullDefaultNumover, 1);
    EXPECT_EQ(plain.fullDeltatime, 30000);
    EXPECT_EQ(plain.giftDeltatime, 5000);
    EXPECT_EQ(plain.maskAdsStatus, 15);

    AdsProfileDefaults defaults;
    // Values from the data replace the built-in defaults, here 1000 instead of 30000, but are used
    // only for keys that the store lacks.
    const engine::Json data = {{"conf_full_floor_ecpm", "ca-app-pub-1/1"}, {"cf_fullDeltatime", 1000}};
    ASSERT_TRUE(engine::ReadRow(data, defaults, "test"));
    ObjectAdsCf fromData("default", defaults);
    fromData.loadFromSettingsStore();
    EXPECT_EQ(fromData.stepFloorECPMFull, "ca-app-pub-1/1");
    EXPECT_EQ(fromData.fullDeltatime, 1000);
    // A stored value wins over the data.
    Settings::SetInt("cf_fullDeltatime", 2000);
    // Loading again on the same profile overwrites what the first load set, so 1000 becomes 2000.
    fromData.loadFromSettingsStore();
    EXPECT_EQ(fromData.fullDeltatime, 2000);
}

TEST(ObjectAdsCf, RemoteSpecialConditionsAreKeptInTheirStoredForm) {
    engine::World world;
    ObjectAdsCf profile = Loaded();
    profile.parSerSpecial(engine::Json::parse(R"({"type": 1, "data": [{"delta": 45000, "end": 600, "start": 0}]})"));
    EXPECT_EQ(profile.specialType, 1);
    ASSERT_EQ(profile.listSpecialShow.size(), 1u);
    EXPECT_EQ(profile.listSpecialShow[0].endCon, 600);
    // The text is written anew from the parsed conditions and not copied from the input: the
    // fields came as delta, end, start and are stored as start, end, delta.
    EXPECT_EQ(profile.specialData, R"([{"start":0,"end":600,"delta":45000}])");

    // A value without a data list changes only the type, and keeps the stored conditions' text.
    profile.parSerSpecial(engine::Json::parse(R"({"type": 0})"));
    EXPECT_EQ(profile.specialType, 0);
    // The parsed list is emptied although its text stays, so the two differ until the next load.
    EXPECT_TRUE(profile.listSpecialShow.empty());
    EXPECT_EQ(profile.specialData, R"([{"start":0,"end":600,"delta":45000}])");

    // The stored text rebuilds the conditions at the next load.
    profile.saveAllConfig();
    // One condition returns even though the list was empty at the save, because the kept text is
    // what gets stored.
    ObjectAdsCf reloaded = Loaded();
    ASSERT_EQ(reloaded.listSpecialShow.size(), 1u);
    EXPECT_EQ(reloaded.listSpecialShow[0].deltal4Show, 45000);
}

TEST(ObjectAdsCf, ACopyTakesEveryTunableButTheCodeAndTheBannerVersion) {
    engine::World world;
    ObjectAdsCf other("us");
    other.loadFromSettingsStore();
    other.fullDeltatime = 1234;
    other.verShowBanner = 21;
    other.stepFloorECPMGift = "ca-app-pub-1/9";
    ObjectAdsCf own = Loaded();
    own.verShowBanner = 5;
    // The banner version stays 5 despite the 21 in the source, while the interval changes from its
    // default of 30000 to 1234. A null source, tried at the end, leaves the profile as it was.
    own.coppyFromOther(&other);
    EXPECT_EQ(own.countrycode, "default");
    EXPECT_EQ(own.verShowBanner, 5);
    EXPECT_EQ(own.fullDeltatime, 1234);
    EXPECT_EQ(own.stepFloorECPMGift, "ca-app-pub-1/9");
    EXPECT_EQ(own.fullStepShowRe, (Types{0, 10}));
    own.coppyFromOther(nullptr);
    EXPECT_EQ(own.fullDeltatime, 1234);
}

}  // namespace
}  // namespace game::ads
