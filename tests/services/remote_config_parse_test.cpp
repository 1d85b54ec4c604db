/*
 * Runs FIRhelper::parserConfig on sets of remote texts and checks where the values end up:
 * Settings, the facade's ad profile, the network objects and the calls recorded by the bridge.
 * Scene builds a small advert set-up with stub networks and counts the announcements made when a
 * parse completes. The parse works in steps, with the ad sections before the service keys and
 * those before the in-game keys. A bad value ends it, so earlier steps stay written while the
 * failing step and later ones leave nothing behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>

#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_no_fill.h"
#include "ads/mediation/ads_process_cb.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/platform/runtime_bridge.h"
#include "engine/settings/settings.h"
#include "services/analytics/fir_helper.h"
#include "services/common/sdk_util.h"
#include "services/device/game_helper.h"
#include "services/remote_config/remote_values.h"

namespace game::services {
namespace {

using engine::Json;
using engine::Settings;

// A network that only keeps its ids and counts banner hides.
class IdNet : public ads::AdsBase {
public:
    using AdsBase::AdsBase;
    std::string getname() const override { return "idnet" + std::to_string(adsType); }
    // Loading does nothing and showing reports failure, so no advert ever appears and only the
    // configuration is exercised.
    void loadFull(ads::AdCallBack) override {}
    void loadGift(ads::AdCallBack) override {}
    bool showFull(ads::AdCallBack) override { return false; }
    bool showGift(ads::AdCallBack) override { return false; }
    void hideBanner() override { ++hides; }
    int hides = 0;

protected:
    void AdsAwake() override { isEnable = true; }
};

// The facade with the in-house (0), MAX (6) and ironSource (3) networks, the device in us.
struct Scene {
    engine::World world;
    // These pointers do not own anything: the components belong to the game object in the world
    // above, and stay usable while that world lives.
    ads::AdsHelper* facade = nullptr;
    IdNet* admob = nullptr;
    IdNet* max = nullptr;
    IdNet* iron = nullptr;
    // Counts how often FIRhelper announced a finished parse; a parse that fails leaves it
    // unchanged.
    int configs = 0;
    // The callback captures this, so a Scene must stay where it was built and not be copied or
    // moved.
    engine::Subscription heard;

    // The country code is shared state outside the world, so each Scene sets it anew before
    // building anything.
    explicit Scene(const std::string& country = "us") {
        GameHelper::countryCode() = country;
        engine::GameObject& o = engine::GameObject::Create("Ads");
        o.AddComponent<ads::AdsProcessCB>();
        // The networks are made before the facade, whose setup below needs their pointers. The
        // adsType number also appears in the stored key of a network's app-open id, such as
        // mem_df6_open_id for 6.
        admob = &o.AddComponentWith<IdNet>([](IdNet& n) { n.adsType = 0; });
        max = &o.AddComponentWith<IdNet>([](IdNet& n) { n.adsType = 6; });
        iron = &o.AddComponentWith<IdNet>([](IdNet& n) { n.adsType = 3; });
        facade = &o.AddComponentWith<ads::AdsHelper>([&](ads::AdsHelper& h) {
            h.adsAdmobMy = admob;
            h.adsApplovinMax = max;
            h.adsIron = iron;
            h.OpenAdIdAndroid = "ca-app-pub-open-build";
            // Loading at start is switched off for both full and gift adverts, so the step below
            // does not begin with advert requests.
            h.isFullLoadStart = h.isGiftLoadStart = false;
        });
        world.Step();
        // Subscribing after the first step keeps anything announced during start-up out of the
        // count.
        heard = FIRhelper::CBGetconfig().Join([this] { ++configs; });
    }
    const ads::ObjectAdsCf& cf() const { return facade->currConfig; }
    // Stands in for the number of facade re-configurations, since each one passes the app-open
    // settings to the platform. It does not hold when the profile turns app-open ads off, because
    // then no call is made.
    size_t AppOpenConfigs() { return world.Module<engine::RuntimeBridge>().CallsOf("configAppOpenAd").size(); }
};

// Remote values are texts, so a section written as JSON has to be serialised before it is handed
// to the parser.
std::string Doc(const Json& json) {
    return json.dump();
}

// ---- Tables A and B ----

struct KeyCase {
    const char* name;
    const char* remoteKey;
    const char* remote;
    const char* storedKey;
    // The held type selects the check: an int32_t is read with GetInt and a string with GetString.
    std::variant<int32_t, std::string> stored;
};

// Several rows store under a key unlike the remote one, and those names must match the readers of
// the setting. Number handling differs by key: cf_auto_aim turns 2 into 0, while
// disable_mission_mode keeps its 2.
const KeyCase kKeyCases[] = {
    {"the rating levels are text", "LvShowRate", ",3,9,", "mem_lv_showrate", std::string(",3,9,")},
    {"the web log switch", "cf_flag_mylog", "1", "mem_flag_log", 1},
    {"the web log address", "cf_url_mylog", "https://log.example", "mem_url_log", std::string("https://log.example")},
    {"the revenue share", "cf_per_post_adva", "80", "mem_va_of_ad_postfir", 80},
    {"the splash time", "time_splash_scr", "4", "time_splash_scr", 4},
    {"the first app-open switch", "cf_show_first_open", "0", "cf_show_first_open", 0},
    {"a stored-only key", "cf_trathai_xadu", "7", "cf_trathai_xadu", 7},
    {"the in-world ad switch", "cf_adcanvas_enable", "0", "cf_adcanvas_enable", 0},
    {"the collapsible banner close", "cf_close_bncl", "1", "cf_close_bncl", 1},
    {"the tracking level while it is asked", "level_show_request_IDFA_iOS", "5", "lv_show_request_idfa", 5},
    {"the log level is the free-gift timer", "cf_log_level", "60", "cf_time_show_ads", 60},
    {"the free mode's second chance writes the code's key", "free_mode_disable_second_chance", "1",
     "rez_mode_disable_second_chance", 1},
    {"the web shooter switch", "disable_web_shooter", "1", "disable_web_shooter", 1},
    {"the mission mode switch", "disable_mission_mode", "2", "disable_mission_mode", 2},
    {"the transformation step", "transformation_to_car_ads_step", "3", "transformation_to_car_ads_step", 3},
    {"the reward-mode spawn delay", "delay_update_spawn_rw_ios", "12", "delay_update_spawn_rw_ios", 12},
    {"auto-aim at 1", "cf_auto_aim", "1", "cf_auto_aim", 1},
    {"auto-aim at 2 is off", "cf_auto_aim", "2", "cf_auto_aim", 0},
};

TEST(RemoteConfigParse, StoresEachServiceAndInGameKeyUnderItsStoredKey) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        Scene s;
        FIRhelper::parserConfig({{c.remoteKey, c.remote}});
        if (const int32_t* number = std::get_if<int32_t>(&c.stored)) {
            // The key must exist before its value counts. The fallbacks -99 and "absent" match no
            // expected value in the table.
            ASSERT_TRUE(Settings::HasKey(c.storedKey));
            EXPECT_EQ(Settings::GetInt(c.storedKey, -99), *number);
        } else {
            EXPECT_EQ(Settings::GetString(c.storedKey, "absent"), std::get<std::string>(c.stored));
        }
        // A parse that completes is announced exactly once, even when it carried a single key.
        EXPECT_EQ(s.configs, 1);
        EXPECT_EQ(FIRhelper::isFetchConfig(), 1);
    }
}

TEST(RemoteConfigParse, TheKeysQuirksAndEmptyTexts) {
    Scene s;
    // The -1 marks the tracking question as answered, so the remote 5 must be ignored. In the
    // table above the same 5 is stored because nothing was set before.
    Settings::SetInt("lv_show_request_idfa", -1);
    Settings::SetInt("cf_lv_checkcon", 50);
    FIRhelper::parserConfig({{"level_show_request_IDFA_iOS", "5"},
                             {"cf_lv_checkcon", ""},
                             {"cf_log_level", "75"},
                             {"cf_bncl_placement", R"({"rect_splash":0,"home":1})"},
                             {"cf_game_update_android", R"({"status":1,"version":"7","title":"New"})"}});
    // Once the tracking question was answered, the remote level no longer applies.
    EXPECT_EQ(Settings::GetInt("lv_show_request_idfa", 0), -1);
    // Empty text leaves the stored value.
    EXPECT_EQ(Settings::GetInt("cf_lv_checkcon", 0), 50);
    // The log level key also sets the services' log level.
    EXPECT_EQ(SdkUtil::levelLog(), 75);
    // The placements reach the facade's table as well as the store.
    EXPECT_EQ(s.facade->getCfCollapsePlacement("rect_splash", 1), 0);
    // In both lookups the second argument is the opposite of the expected result, so a placement
    // that never reached the table could not pass by handing it back.
    EXPECT_EQ(s.facade->getCfCollapsePlacement("home", 0), 1);
    EXPECT_EQ(Settings::GetString("cf_bncl_placement", ""), R"({"rect_splash":0,"home":1})");
    // The update record, with its defaults.
    EXPECT_EQ(Settings::GetInt("update_ver", 0), 7);
    EXPECT_EQ(Settings::GetInt("update_status", 0), 1);
    // The record gives no day, game id or link, yet defaults are stored for them. The fallbacks
    // used here, such as -1 and "absent", differ from those defaults, so a missing key would show.
    EXPECT_EQ(Settings::GetInt("update_day_cf", -1), 0);
    EXPECT_EQ(Settings::GetString("update_gameid", ""), "com.tamvor.brannic");
    EXPECT_EQ(Settings::GetString("update_title", ""), "New");
    EXPECT_EQ(Settings::GetString("update_link", "absent"), "");
}

// ---- A bad value ends the parse without a half-written section ----

struct BadCase {
    const char* name;
    // Holds good values beside the bad one, so a row can show that the good ones are held back
    // too.
    RemoteValues values;
    // The keys the parse must not have written (each was unset before).
    std::vector<const char*> unwritten;
    // Whether the ad profile is left as it was.
    bool profileKept;
};

// A section without faults, shared by the failing rows and by the test of completed steps, where
// its 3 must reach the profile.
const Json kGoodRegion = {{"default", {{"maskAdsStatus", 3}, {"bnReload", 25}}}};

// The rows fail at different depths of the parse. In the third, the region and the default id are
// fine, but a floor entry with a priority index and no list ends the parse, so neither of the good
// ones is saved. In the service row, time_splash_scr is a good 4 but shares its step with the bad
// cf_show_first_open, so it stays unset, as does the later cf_log_level.
const std::vector<BadCase>& BadCases() {
    static const std::vector<BadCase> cases = {
        {"a region section that is no JSON",
         {{"ads_region_android", "{oops"}, {"time_splash_scr", "4"}},
         {"time_splash_scr", "cf_mask_ads_status"},
         true},
        {"a bad value after good ones in one entry",
         {{"ads_region_android", Doc({{"default", {{"maskAdsStatus", 3}, {"bnReload", "soon"}}}})},
          {"cf_log_level", "60"}},
         {"cf_time_show_ads", "cf_mask_ads_status"},
         true},
        {"a bad later section undoes nothing but writes nothing of the step",
         {{"ads_region_android", Doc(kGoodRegion)},
          {"admob_defaultid_android", Doc({{"admob", {{"cf_open", "ca-app-pub-open-remote"}}}})},
          {"admob_floor_cpm_new_android", Doc({{"default", {{"cf_full", {{"idx_high_priority", 1}}}}}})}},
         {"mem_df0_open_id", "cf_mask_ads_status"},
         true},
        {"a default id that is no text",
         {{"admob_defaultid_android", Doc({{"admob", {{"cf_open", "ca-app-pub-open-remote"}, {"cf_full", 5}}}})}},
         {"mem_df0_open_id"},
         true},
        {"an entry that is no object",
         {{"ads_region2_android", Doc({{"default", "full2"}})}, {"cf_close_bncl", "1"}},
         {"cf_close_bncl"},
         true},
        {"an update record without its version",
         {{"cf_game_update_android", Doc({{"status", 1}})}, {"time_splash_scr", "4"}, {"cf_log_level", "60"}},
         {"update_status", "time_splash_scr", "cf_time_show_ads"},
         false},
        {"a service key that is no number",
         {{"time_splash_scr", "4"}, {"cf_show_first_open", "x"}, {"cf_log_level", "60"}},
         {"time_splash_scr", "cf_show_first_open", "cf_time_show_ads"},
         false},
        {"an in-game key that is no number",
         {{"cf_log_level", "60"}, {"cf_ads_rect", "big"}},
         {"cf_time_show_ads", "cf_ads_rect"},
         false},
    };
    return cases;
}

TEST(RemoteConfigParse, ABadValueEndsTheParseLeavingItsSectionUnwritten) {
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.name);
        Scene s;
        engine::LogCapture log;
        // The values are read before the parse, so the comparison holds whatever the profile's
        // defaults are.
        const int32_t mask = s.cf().maskAdsStatus;
        const int32_t reload = s.cf().timeReloadBanner;
        FIRhelper::parserConfig(c.values);
        // Only the absence of a key proves that nothing was written, because a stored zero could
        // look like a default.
        for (const char* key : c.unwritten) EXPECT_FALSE(Settings::HasKey(key)) << key;
        if (c.profileKept) {
            EXPECT_EQ(s.cf().maskAdsStatus, mask);
            EXPECT_EQ(s.cf().timeReloadBanner, reload);
            EXPECT_EQ(s.AppOpenConfigs(), 0u);
        }
        // The failure is caught inside parserConfig and logged. The second message belongs to a
        // completed parse and must be missing.
        EXPECT_TRUE(log.Contains("roraz: ex="));
        EXPECT_FALSE(log.Contains("roraz: parserConfig1"));
        EXPECT_EQ(s.configs, 0);
        // The flag is 1 after a failed parse as well, so it tells that a fetch was handled and not
        // that its values were applied. Code that needs the values should rely on the announcement
        // counted above.
        EXPECT_EQ(FIRhelper::isFetchConfig(), 1);
    }
}

TEST(RemoteConfigParse, StepsBeforeTheBadOneStayWritten) {
    Scene s;
    // Three steps are involved: the region section and the splash time are complete before the
    // in-game step meets "big". The log level shares that last step, so its good 60 is lost.
    FIRhelper::parserConfig({{"ads_region_android", Doc(kGoodRegion)},
                             {"time_splash_scr", "4"},
                             {"cf_ads_rect", "big"},
                             {"cf_log_level", "60"}});
    EXPECT_EQ(s.cf().maskAdsStatus, 3);
    // The mask is in the store as well as in the profile, so the facade had already saved it when
    // the later step failed.
    EXPECT_EQ(Settings::GetInt("cf_mask_ads_status", 0), 3);
    EXPECT_EQ(Settings::GetInt("time_splash_scr", 0), 4);
    EXPECT_FALSE(Settings::HasKey("cf_time_show_ads"));
    EXPECT_EQ(s.configs, 0);
}

// ---- Regions ----

struct RegionCase {
    const char* name;
    const char* country;
    // The order of entries inside the section is part of the case.
    Json section;
    int32_t mask;
    // The code the profile should carry afterwards: the device's country once an entry matched it,
    // otherwise "default". It stays "us" even when a default entry comes later and overrides the
    // mask.
    std::string countrycode;
};

// An entry applies when its key contains the country code as plain text, which is why "rus"
// matches "us" just as "us,ca" does. An empty code would be contained in any key, and the code
// "default" is contained in "us,ca,default", so for both of these only the entry named exactly
// "default" applies.
const std::vector<RegionCase>& RegionCases() {
    static const std::vector<RegionCase> cases = {
        {"the country entry after the default wins",
         "us",
         {{"default", {{"maskAdsStatus", 1}}}, {"us,ca", {{"maskAdsStatus", 2}}}},
         2,
         "us"},
        {"the default after the country entry wins",
         "us",
         {{"us,ca", {{"maskAdsStatus", 2}}}, {"default", {{"maskAdsStatus", 1}}}},
         1,
         "us"},
        {"rus matches us", "us", {{"default", {{"maskAdsStatus", 1}}}, {"rus", {{"maskAdsStatus", 4}}}}, 4, "us"},
        {"another country's entry is skipped",
         "vn",
         {{"default", {{"maskAdsStatus", 1}}}, {"us,ca", {{"maskAdsStatus", 2}}}},
         1,
         "default"},
        {"no country code takes only the default",
         "",
         {{"default", {{"maskAdsStatus", 1}}}, {"us,ca", {{"maskAdsStatus", 2}}}},
         1,
         "default"},
        {"the country code default takes only the default",
         "default",
         {{"default", {{"maskAdsStatus", 1}}}, {"us,ca,default", {{"maskAdsStatus", 2}}}},
         1,
         "default"},
    };
    return cases;
}

TEST(RemoteConfigParse, RegionEntriesApplyInDocumentOrderForTheCountry) {
    for (const RegionCase& c : RegionCases()) {
        SCOPED_TRACE(c.name);
        Scene s(c.country);
        // The section must keep its order through writing and parsing. The first two rows hold the
        // same entries in opposite order and expect 2 and 1; sorting the keys would put "default"
        // first in both and break the second.
        FIRhelper::parserConfig({{"ads_region_android", Doc(c.section)}});
        EXPECT_EQ(s.cf().maskAdsStatus, c.mask);
        EXPECT_EQ(s.cf().countrycode, c.countrycode);
        // Applied entries re-configure the facade once, which saves the profile.
        EXPECT_EQ(Settings::GetInt("cf_mask_ads_status", 0), c.mask);
        EXPECT_EQ(s.AppOpenConfigs(), 1u);
    }
}

TEST(RemoteConfigParse, ARegionEntryWritesTheProfileFieldsItNames) {
    Scene s;
    Settings::SetInt("ad_va_divide", 5);
    // The default entry comes first and the us entry then adds its own fields without clearing the
    // earlier ones. Numbers may come as JSON numbers or as text, as the 20 and the "40" show.
    const Json region = {
        {"default",
         {{"fullTimeStart", 20},
          {"fullDeltatime", "40"},
          {"giftDeltatime", 7},
          {"interval_showfull", "1,10,3;5,5,2;x"},
          {"fullExcluseRun", nullptr},
          {"special_con", {{"type", 1}, {"data", {{{"start", 1}, {"end", 5}, {"delta", 2}, {"gift", "cir:1"}}}}}},
          {"cf_open_ad_typen", 2},
          {"cf_logic_iron", 1},
          {"is_log_admob_va2af", 0}}},
        {"us", {{"fullLevelStart", 3}, {"ad_va_divide", 100}}},
    };
    const Json region2 = {{"default", {{"full2LevelStart", 9}, {"full2Deltatime", 2}, {"step_show_full2", "6,0"}}}};
    FIRhelper::parserConfig({{"ads_region_android", Doc(region)}, {"ads_region2_android", Doc(region2)}});
    const ads::ObjectAdsCf& cf = s.cf();
    // Times arrive in seconds and are kept in milliseconds: 20 becomes 20000, the text "40"
    // becomes 40000 and 7 becomes 7000.
    EXPECT_EQ(cf.fullTimeStart, 20000);
    EXPECT_EQ(cf.fullDeltatime, 40000);
    EXPECT_EQ(cf.giftDeltatime, 7000);
    // Of "1,10,3;5,5,2;x" only the first part survives: "5,5,2" starts and ends at the same level,
    // and "x" is not three numbers. Neither of them ends the parse.
    ASSERT_EQ(cf.listIntervalShow.size(), 1u);
    EXPECT_EQ(cf.listIntervalShow[0].startlevel, 1);
    EXPECT_EQ(cf.listIntervalShow[0].endLevel, 10);
    EXPECT_EQ(cf.listIntervalShow[0].deltal4Show, 3);
    // A null in the document is stored as empty text instead of counting as a bad value.
    EXPECT_EQ(cf.excluseFullrunning, "");
    EXPECT_EQ(cf.specialType, 1);
    // The nested data is kept as compact JSON text, with its fields in document order.
    EXPECT_EQ(cf.specialData, R"([{"start":1,"end":5,"delta":2,"gift":"cir:1"}])");
    EXPECT_EQ(cf.OpenAdShowtype, 2);
    EXPECT_EQ(cf.fullLevelStart, 3);
    EXPECT_EQ(cf.full2LevelStart, 9);
    EXPECT_EQ(cf.full2Deltatime, 2000);
    // The text "6,0" becomes a list of numbers, and the zero is kept.
    EXPECT_EQ(cf.full2StepShowCircle, (std::vector<int32_t>{6, 0}));
    // No install here is ironSource's: its logic stays off.
    EXPECT_EQ(Settings::GetInt("mem_cf_login_iron", -1), 0);
    EXPECT_EQ(s.facade->statusLogicIron, 0);
    EXPECT_EQ(Settings::GetInt("is_log_admob_va2af", -1), 0);
    // The revenue divisor is read from the default entry only.
    EXPECT_EQ(Settings::GetInt("ad_va_divide", 0), 5);
}

// ---- Default ids and floors ----

TEST(RemoteConfigParse, DefaultIdsGoToTheFirstKindTheirKeyContains) {
    Scene s;
    // Keys are matched by the kind of advert their name contains, so cf_banner_rect supplies a
    // banner id. Since cf_full_img also contains cf_full, the in-house network has to test for the
    // image kind first; otherwise its id would be taken for a plain interstitial. The section
    // named "other" matches no network and is passed over.
    const Json ids = {
        {"admob",
         {{"cf_banner_rect", "ca-app-pub-bn-rect"},
          {"cf_full_img", "ca-app-pub-full-img"},
          {"cf_full", "ca-app-pub-full"},
          {"cf_gift", "ca-app-pub-gift"},
          {"cf_open", "ca-app-pub-open-0"}}},
        {"applovin", {{"cf_full_img", "max-full-img"}, {"cf_open", "max-open"}}},
        {"iron", {{"cf_banner", "iron-bn"}, {"cf_open", "iron-open"}}},
        {"other", {{"cf_banner", "never"}}},
    };
    FIRhelper::parserConfig({{"admob_defaultid_android", Doc(ids)}});
    // Banner, full and gift ids go straight to the network object, while app-open and image ids go
    // to Settings.
    EXPECT_EQ(s.admob->bannerId, "ca-app-pub-bn-rect");
    EXPECT_EQ(s.admob->fullId, "ca-app-pub-full");
    EXPECT_EQ(s.admob->giftId, "ca-app-pub-gift");
    EXPECT_EQ(Settings::GetString("mem_df_full_img_id", ""), "ca-app-pub-full-img");
    EXPECT_EQ(Settings::GetString("mem_df0_open_id", ""), "ca-app-pub-open-0");
    // Elsewhere an image interstitial key is an interstitial id.
    EXPECT_EQ(s.max->fullId, "max-full-img");
    EXPECT_EQ(Settings::GetString("mem_df6_open_id", ""), "max-open");
    EXPECT_EQ(s.iron->bannerId, "iron-bn");
    EXPECT_EQ(Settings::GetString("mem_df3_open_id", ""), "iron-open");
    // A network object counts as applied: the facade re-configured with the remote app-open id.
    const auto calls = s.world.Module<engine::RuntimeBridge>().CallsOf("configAppOpenAd");
    ASSERT_EQ(calls.size(), 1u);
    // Index 5 is the unit id, after the activity and four numbers. It shows that the id was stored
    // before the facade read it back.
    EXPECT_EQ(std::get<std::string>(calls[0].args.at(5)), "ca-app-pub-open-0");
}

TEST(RemoteConfigParse, FloorListsJoinTheirPiecesForEachNetwork) {
    Scene s;
    // The gaps and extra pieces are deliberate: the banner has no list3, native and full adverts
    // carry a list1, and the rect banner has a priority index of its own.
    const Json floors = {{"default",
                          {{"cf_banner", {{"list", "a"}, {"list1", "b"}, {"list2", "c"}, {"list4", "e"}}},
                           {"cf_banner_rect", {{"list", "r"}, {"idx_high_priority", 3}}},
                           {"cf_native", {{"list", "n"}, {"list1", "m"}}},
                           {"cf_full", {{"list", "f"}, {"list1", "g"}, {"idx_high_priority", 2}}},
                           {"cf_gift", {{"list", "g1"}, {"idx_high_priority", "1"}}}}}};
    // These two networks give a plain text per kind, where the floors above use an object with
    // lists.
    const Json mytarget = {{"us", {{"cf_banner", "mb"}, {"cf_gift", "mg"}}}};
    const Json yandex = {{"default", {{"cf_full", "yf"}}}};
    FIRhelper::parserConfig({{"admob_floor_cpm_new_android", Doc(floors)},
                             {"mytarget_floor_cpm_android", Doc(mytarget)},
                             {"yandex_floor_cpm_android", Doc(yandex)}});
    const ads::ObjectAdsCf& cf = s.cf();
    // The banner's pieces are joined with '#' in order. The "e" under list4 is not included, with
    // list3 absent.
    EXPECT_EQ(cf.stepFloorGrECPMBanner, "a#b#c");
    EXPECT_EQ(cf.stepFloorGrECPMBannerRect, "r");
    // The 3 given for the rect banner must not spill over into the plain banner's index, which
    // stays 0.
    EXPECT_EQ(cf.idxHighPriorityBanner, 0);
    // The native floor keeps only its first list, so "m" is dropped; the full floor below drops
    // its "g" in the same way.
    EXPECT_EQ(ads::AdsAdmob::stepFloorECPMNative(), "n");
    EXPECT_EQ(cf.stepFloorECPMFull, "f");
    EXPECT_EQ(cf.idxHighPriorityFull, 2);
    EXPECT_EQ(cf.stepFloorECPMGift, "g1");
    // The index came as the text "1" and is converted, while the full advert's 2 came as a number.
    EXPECT_EQ(cf.idxHighPriorityGift, 1);
    EXPECT_EQ(cf.mytargetStepFloorECPMBanner, "mb");
    EXPECT_EQ(cf.mytargetStepFloorECPMGift, "mg");
    EXPECT_EQ(cf.yandexStepFloorECPMFull, "yf");
    // Only the mytarget section has an entry for us; the other two hold just a default. One
    // country match in any of the sections is enough to set the code, and yandex's default does
    // not reset it.
    EXPECT_EQ(cf.countrycode, "us");
}

// ---- The facade's re-configuration ----

struct OpenAdCase {
    const char* name;
    Json entry;
    // Whether an app-open id is already in the store before the parse; if not, the facade uses the
    // id set in Scene.
    bool storedOpenId;
    bool configured;
    std::string id;
    // Whether the re-configuration should also have hidden the banner.
    bool bannerHidden;
};

TEST(RemoteConfigParse, TheReconfigurationPassesTheAppOpenSettings) {
    // A showat of -1 means no app-open configuration is sent at all, even with an id stored,
    // whereas 0 still sends one. The mask of 14 in the last row switches banners off but leaves
    // app-open ads on.
    const OpenAdCase cases[] = {
        {"the stored remote id",
         {{"cf_open_ad_typen", 2},
          {"cf_open_ad_showat", 3},
          {"cf_open_ad_show_firstopen", 1},
          {"cf_open_ad_deltime", 30}},
         true,
         true,
         "ca-app-pub-open-stored",
         false},
        {"the build's id without a stored one",
         {{"cf_open_ad_showat", 3}},
         false,
         true,
         "ca-app-pub-open-build",
         false},
        {"app-open ads off", {{"cf_open_ad_showat", -1}}, true, false, "", false},
        {"banners off by the mask",
         {{"maskAdsStatus", 14}, {"cf_open_ad_showat", 0}},
         false,
         true,
         "ca-app-pub-open-build",
         true},
    };
    for (const OpenAdCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // The id is stored once the facade is already running, so finding it in the call shows
        // that it is read at re-configuration time.
        if (c.storedOpenId) Settings::SetString("mem_df0_open_id", "ca-app-pub-open-stored");
        FIRhelper::parserConfig({{"ads_region_android", Doc({{"default", c.entry}})}});
        const auto calls = s.world.Module<engine::RuntimeBridge>().CallsOf("configAppOpenAd");
        // This must be a fatal check, because the lines below index the first call.
        ASSERT_EQ(calls.size(), c.configured ? 1u : 0u);
        // The banner is MAX's, the one network of the banner circle.
        EXPECT_EQ(s.max->hides > 0, c.bannerHidden);
        // With app-open ads off there is no recorded call to look into.
        if (!c.configured) continue;
        const ads::ObjectAdsCf& cf = s.cf();
        // The arguments are compared with the profile and not with the table, so a row may leave
        // fields out and still have its defaults checked. Index 0 is the activity.
        EXPECT_EQ(std::get<int32_t>(calls[0].args.at(1)), cf.OpenAdShowtype);
        EXPECT_EQ(std::get<int32_t>(calls[0].args.at(2)), cf.OpenAdShowat);
        EXPECT_EQ(std::get<int32_t>(calls[0].args.at(3)), cf.OpenAdIsShowFirstOpen);
        EXPECT_EQ(std::get<int32_t>(calls[0].args.at(4)), cf.OpenAdDelTimeOpen);
        EXPECT_EQ(std::get<std::string>(calls[0].args.at(5)), c.id);
    }
}

TEST(RemoteConfigParse, NoAppliedEntryLeavesTheFacadeAsItWas) {
    Scene s("vn");
    // The device is in vn and the region section names only us, so nothing applies; the empty
    // floor text is skipped without an error.
    FIRhelper::parserConfig(
        {{"ads_region_android", Doc({{"us", {{"maskAdsStatus", 1}}}})}, {"admob_floor_cpm_new_android", ""}});
    EXPECT_EQ(s.AppOpenConfigs(), 0u);
    // Saving the profile is part of the re-configuration, so the missing key confirms that it did
    // not run.
    EXPECT_FALSE(Settings::HasKey("cf_mask_ads_status"));
    // Having nothing to apply is not a failure: the parse completes and is announced.
    EXPECT_EQ(s.configs, 1);
}

}  // namespace
}  // namespace game::services
