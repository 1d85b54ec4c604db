/*
 * Keeps one country's ad settings: reads them from the settings store with the profile's defaults
 * behind them, parses the text ones into lists and writes them back. Loading ends in parseAll,
 * which runs the list parsers and fills in constant lists where the banner, full or gift lists are
 * still empty; coppyFromOther ends in the same step after taking another object's values. Raw
 * texts stay beside the lists parsed from them, so a changed text does not reach its list until it
 * is parsed again. The store's keys carry no country code, so objects share one saved set.
 */
#include "ads/mediation/object_ads_cf.h"

#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"
#include "services/common/whole_number.h"

namespace game::ads {
namespace {

using engine::Settings;

// The lists every format ends with: the stored step texts are kept, but these are what is parsed.
constexpr const char* kStepBanner = "cir:6#re:0";
// ParseStep turns this into circle {6} and re {0, 10}; the banner and gift texts give circle {6}
// and re {0}.
constexpr const char* kStepFull = "cir:6#re:0,10";
constexpr const char* kStepGift = "cir:6#re:0";

// Cuts at each separator and keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part, so the result is never empty. The parts are views into the caller's
// characters and must not outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// A comma list of network types; empty entries are dropped and one that does not parse is skipped.
void ParseTypes(std::string_view text, std::vector<int32_t>& out) {
    // Appends without clearing, so callers empty the list first. Order and duplicates are kept:
    // "6,0,6" gives {6, 0, 6}.
    for (std::string_view entry : Split(text, ',')) {
        int32_t type = 0;
        if (!entry.empty() && services::ParseWholeNumber(entry, type)) out.push_back(type);
    }
}

// "cir:a,b#re:c,d": each section empties and fills its own list; other sections are ignored.
void ParseStep(std::string_view step, std::vector<int32_t>& circle, std::vector<int32_t>& re) {
    // A section that is absent leaves its list as it was: "cir:6" alone sets circle to {6} and
    // does not touch re. A section without a valid type leaves its list empty, and when a section
    // comes twice the last one counts.
    for (std::string_view section : Split(step, '#')) {
        if (section.starts_with("cir:")) {
            circle.clear();
            ParseTypes(section.substr(4), circle);
        } else if (section.starts_with("re:")) {
            re.clear();
            ParseTypes(section.substr(3), re);
        }
    }
}

}  // namespace

// Pairs each default with the key that loadFromSettingsStore reads for the same setting, so a key
// renamed here has to be renamed there too, and in the save methods that write it. The full-screen
// start time is held here in seconds, unlike ObjectAdsCf::fullTimeStart.
void AdsProfileDefaults::Visit(engine::Fields& f) {
    f("cf_mask_ads_status", maskAdsStatus);
    f("cf_step_banner", stepShowBanner);
    f("cf_time_reload_banner", timeReloadBanner);
    f("cf_time_change_banner", timeChangeCl2Banner);
    f("cf_time_autoreload_banner", timeAutoReloadBanner);
    f("cf_time_autoreload_bannercl", timeAutoReloadBannerCl);
    f("cf_type_autoreload_bannercl", typeAutoReloadBannerCl);
    f("cf_step_native", stepShowNative);
    f("cf_fullTotalOfday", fullTotalOfday);
    f("cf_fullLevelStart", fullLevelStart);
    f("cf_fullSessionStart", fullSessionStart);
    f("cf_full2LevelStart", full2LevelStart);
    f("cf_fullTimeStart", fullTimeStartSeconds);
    f("cf_fulldefaultnumover", fullDefaultNumover);
    f("cf_full2numover", full2Numover);
    f("cf_fullNumover", intervalnumoverfull);
    f("cf_fullDeltatime", fullDeltatime);
    f("cf_full2Deltatime", full2Deltatime);
    f("cf_type_full_start", typeLoadStart);
    f("cf_fullShowPlaying", fullShowPlaying);
    f("cf_load_maxlow", isLoadMaxLow);
    f("cf_step_full", stepShowFull);
    f("cf_step_full2", stepShowFull2);
    f("cf_full_excluse_run", excluseFullrunning);
    f("cf_giftTotalOfday", giftTotalOfday);
    f("cf_giftDeltatime", giftDeltatime);
    f("cf_step_gift", stepShowGift);
    f("cf_open_ad_type", OpenAdShowtype);
    f("cf_open_ad_showat", OpenAdShowat);
    f("cf_open_ad_show_firstopen", OpenAdIsShowFirstOpen);
    f("cf_open_ad_deltime", OpenAdDelTimeOpen);
    f("cf_open_ad_level_show", OpenadLvshow);
    f("cf_open_ad_wait_first", OpenAdTimeWaitShowFirst);
    f("cf_type_myopenad", typeMyopenAd);
    f("conf_banner_floor_ecpm", stepFloorGrECPMBanner);
    f("conf_bannercl_floor_ecpm", stepFloorGrECPMBannerCollapse);
    f("conf_bannerrect_floor_ecpm", stepFloorGrECPMBannerRect);
    f("conf_banner_high_ecpm", idxHighPriorityBanner);
    f("conf_full_floor_ecpm", stepFloorECPMFull);
    f("conf_full_high_ecpm", idxHighPriorityFull);
    f("conf_gift_floor_ecpm", stepFloorECPMGift);
    f("conf_gift_high_ecpm", idxHighPriorityGift);
    f("mytarget_banner_floor_ecpm", mytargetStepFloorECPMBanner);
    f("mytarget_full_floor_ecpm", mytargetStepFloorECPMFull);
    f("mytarget_gift_floor_ecpm", mytargetStepFloorECPMGift);
    f("yandex_banner_floor_ecpm", yandexStepFloorECPMBanner);
    f("yandex_full_floor_ecpm", yandexStepFloorECPMFull);
    f("yandex_gift_floor_ecpm", yandexStepFloorECPMGift);
    f("cf_special_type", specialType);
    f("cf_special_data", specialData);
}

// Reads nothing from the store: the settings and lists are filled by loadFromSettingsStore or
// coppyFromOther.
ObjectAdsCf::ObjectAdsCf(std::string code, AdsProfileDefaults defaults_)
    : countrycode(std::move(code)), defaults(std::move(defaults_)) {}

// Passes the profile's value as the fallback for each key. The texts must be in their members
// before parseAll runs at the end, because the lists are built from them.
void ObjectAdsCf::loadFromSettingsStore() {
    const AdsProfileDefaults& d = defaults;
    maskAdsStatus = Settings::GetInt("cf_mask_ads_status", d.maskAdsStatus);
    stepShowBanner = Settings::GetString("cf_step_banner", d.stepShowBanner);
    timeReloadBanner = Settings::GetInt("cf_time_reload_banner", d.timeReloadBanner);
    timeChangeCl2Banner = Settings::GetInt("cf_time_change_banner", d.timeChangeCl2Banner);
    timeAutoReloadBanner = Settings::GetInt("cf_time_autoreload_banner", d.timeAutoReloadBanner);
    timeAutoReloadBannerCl = Settings::GetInt("cf_time_autoreload_bannercl", d.timeAutoReloadBannerCl);
    typeAutoReloadBannerCl = Settings::GetInt("cf_type_autoreload_bannercl", d.typeAutoReloadBannerCl);
    // Only a local: the native text has no member of its own, just the list parsed from it, which
    // is why coppyFromOther reads this key again.
    const std::string nativeStep = Settings::GetString("cf_step_native", d.stepShowNative);
    fullTotalOfday = Settings::GetInt("cf_fullTotalOfday", d.fullTotalOfday);
    fullLevelStart = Settings::GetInt("cf_fullLevelStart", d.fullLevelStart);
    fullSessionStart = Settings::GetInt("cf_fullSessionStart", d.fullSessionStart);
    full2LevelStart = Settings::GetInt("cf_full2LevelStart", d.full2LevelStart);
    // Stored in seconds, held in milliseconds: 90 becomes 90000. saveFullConfig divides by the
    // same 1000.
    fullTimeStart = Settings::GetInt("cf_fullTimeStart", d.fullTimeStartSeconds) * 1000;
    fullDefaultNumover = Settings::GetInt("cf_fulldefaultnumover", d.fullDefaultNumover);
    full2Numover = Settings::GetInt("cf_full2numover", d.full2Numover);
    intervalnumoverfull = Settings::GetString("cf_fullNumover", d.intervalnumoverfull);
    fullDeltatime = Settings::GetInt("cf_fullDeltatime", d.fullDeltatime);
    full2Deltatime = Settings::GetInt("cf_full2Deltatime", d.full2Deltatime);
    typeLoadStart = Settings::GetInt("cf_type_full_start", d.typeLoadStart);
    fullShowPlaying = Settings::GetInt("cf_fullShowPlaying", d.fullShowPlaying);
    isLoadMaxLow = Settings::GetInt("cf_load_maxlow", d.isLoadMaxLow);
    stepShowFull = Settings::GetString("cf_step_full", d.stepShowFull);
    stepShowFull2 = Settings::GetString("cf_step_full2", d.stepShowFull2);
    excluseFullrunning = Settings::GetString("cf_full_excluse_run", d.excluseFullrunning);
    giftTotalOfday = Settings::GetInt("cf_giftTotalOfday", d.giftTotalOfday);
    giftDeltatime = Settings::GetInt("cf_giftDeltatime", d.giftDeltatime);
    stepShowGift = Settings::GetString("cf_step_gift", d.stepShowGift);
    OpenAdShowtype = Settings::GetInt("cf_open_ad_type", d.OpenAdShowtype);
    OpenAdShowat = Settings::GetInt("cf_open_ad_showat", d.OpenAdShowat);
    OpenAdIsShowFirstOpen = Settings::GetInt("cf_open_ad_show_firstopen", d.OpenAdIsShowFirstOpen);
    OpenAdDelTimeOpen = Settings::GetInt("cf_open_ad_deltime", d.OpenAdDelTimeOpen);
    OpenadLvshow = Settings::GetInt("cf_open_ad_level_show", d.OpenadLvshow);
    OpenAdTimeWaitShowFirst = Settings::GetInt("cf_open_ad_wait_first", d.OpenAdTimeWaitShowFirst);
    typeMyopenAd = Settings::GetInt("cf_type_myopenad", d.typeMyopenAd);
    stepFloorGrECPMBanner = Settings::GetString("conf_banner_floor_ecpm", d.stepFloorGrECPMBanner);
    stepFloorGrECPMBannerCollapse = Settings::GetString("conf_bannercl_floor_ecpm", d.stepFloorGrECPMBannerCollapse);
    stepFloorGrECPMBannerRect = Settings::GetString("conf_bannerrect_floor_ecpm", d.stepFloorGrECPMBannerRect);
    idxHighPriorityBanner = Settings::GetInt("conf_banner_high_ecpm", d.idxHighPriorityBanner);
    stepFloorECPMFull = Settings::GetString("conf_full_floor_ecpm", d.stepFloorECPMFull);
    idxHighPriorityFull = Settings::GetInt("conf_full_high_ecpm", d.idxHighPriorityFull);
    stepFloorECPMGift = Settings::GetString("conf_gift_floor_ecpm", d.stepFloorECPMGift);
    idxHighPriorityGift = Settings::GetInt("conf_gift_high_ecpm", d.idxHighPriorityGift);
    mytargetStepFloorECPMBanner = Settings::GetString("mytarget_banner_floor_ecpm", d.mytargetStepFloorECPMBanner);
    mytargetStepFloorECPMFull = Settings::GetString("mytarget_full_floor_ecpm", d.mytargetStepFloorECPMFull);
    mytargetStepFloorECPMGift = Settings::GetString("mytarget_gift_floor_ecpm", d.mytargetStepFloorECPMGift);
    yandexStepFloorECPMBanner = Settings::GetString("yandex_banner_floor_ecpm", d.yandexStepFloorECPMBanner);
    yandexStepFloorECPMFull = Settings::GetString("yandex_full_floor_ecpm", d.yandexStepFloorECPMFull);
    yandexStepFloorECPMGift = Settings::GetString("yandex_gift_floor_ecpm", d.yandexStepFloorECPMGift);
    specialType = Settings::GetInt("cf_special_type", d.specialType);
    specialData = Settings::GetString("cf_special_data", d.specialData);
    parseAll(nativeStep);
}

// Rebuilds the lists from the texts now held in the members; only the native text comes in as an
// argument. Most of the parsers return early on an empty text and leave their list alone, so the
// fallbacks below test the lists and not the texts.
void ObjectAdsCf::parseAll(const std::string& nativeStep) {
    parSerStepBN(stepShowBanner);
    // Both lists must be empty for the fallback to apply; one filled list is enough to keep the
    // pair as it is.
    if (bnStepShowCircle.empty() && bnStepShowRe.empty()) parSerStepBN(kStepBanner);
    parSerStepNative(nativeStep);
    parserIntervalnumoverfull(intervalnumoverfull);
    parSerStepFull(stepShowFull);
    parSerStepFull2(stepShowFull2);
    // Covers only the first full pair. The full2, native and exclusion lists have no fallback and
    // may stay empty.
    if (fullStepShowCircle.empty() && fullStepShowRe.empty()) parSerStepFull(kStepFull);
    parSerExcluseFull(excluseFullrunning);
    parSerStepGift(stepShowGift);
    if (giftStepShowCircle.empty() && giftStepShowRe.empty()) parSerStepGift(kStepGift);
    parSerSpecialStep(specialData);
}

// Writes the settings without a group of their own, then the three groups, and calls
// Settings::Save once at the end, after every value has been set.
void ObjectAdsCf::saveAllConfig() {
    Settings::SetInt("cf_mask_ads_status", maskAdsStatus);
    Settings::SetInt("cf_open_ad_type", OpenAdShowtype);
    Settings::SetInt("cf_open_ad_showat", OpenAdShowat);
    Settings::SetInt("cf_open_ad_show_firstopen", OpenAdIsShowFirstOpen);
    Settings::SetInt("cf_open_ad_deltime", OpenAdDelTimeOpen);
    Settings::SetInt("cf_open_ad_level_show", OpenadLvshow);
    Settings::SetInt("cf_open_ad_wait_first", OpenAdTimeWaitShowFirst);
    Settings::SetInt("cf_type_myopenad", typeMyopenAd);
    Settings::SetInt("android_build_ver_show_bn", verShowBanner);
    Settings::SetString("conf_banner_floor_ecpm", stepFloorGrECPMBanner);
    Settings::SetString("conf_bannercl_floor_ecpm", stepFloorGrECPMBannerCollapse);
    Settings::SetString("conf_bannerrect_floor_ecpm", stepFloorGrECPMBannerRect);
    Settings::SetInt("conf_banner_high_ecpm", idxHighPriorityBanner);
    Settings::SetString("conf_full_floor_ecpm", stepFloorECPMFull);
    Settings::SetInt("conf_full_high_ecpm", idxHighPriorityFull);
    Settings::SetString("conf_gift_floor_ecpm", stepFloorECPMGift);
    Settings::SetInt("conf_gift_high_ecpm", idxHighPriorityGift);
    Settings::SetString("mytarget_banner_floor_ecpm", mytargetStepFloorECPMBanner);
    Settings::SetString("mytarget_full_floor_ecpm", mytargetStepFloorECPMFull);
    Settings::SetString("mytarget_gift_floor_ecpm", mytargetStepFloorECPMGift);
    Settings::SetString("yandex_banner_floor_ecpm", yandexStepFloorECPMBanner);
    Settings::SetString("yandex_full_floor_ecpm", yandexStepFloorECPMFull);
    Settings::SetString("yandex_gift_floor_ecpm", yandexStepFloorECPMGift);
    Settings::SetInt("cf_special_type", specialType);
    Settings::SetString("cf_special_data", specialData);
    saveBNConfig();
    saveFullConfig();
    saveGiftConfig();
    Settings::Save();
}

// Sets the banner values without calling Settings::Save, as do the full and gift methods below; a
// caller that uses one of them alone has to save itself.
void ObjectAdsCf::saveBNConfig() {
    Settings::SetString("cf_step_banner", stepShowBanner);
    Settings::SetInt("cf_time_reload_banner", timeReloadBanner);
    Settings::SetInt("cf_time_change_banner", timeChangeCl2Banner);
    Settings::SetInt("cf_time_autoreload_banner", timeAutoReloadBanner);
    Settings::SetInt("cf_time_autoreload_bannercl", timeAutoReloadBannerCl);
    Settings::SetInt("cf_type_autoreload_bannercl", typeAutoReloadBannerCl);
}

void ObjectAdsCf::saveFullConfig() {
    Settings::SetInt("cf_fullTotalOfday", fullTotalOfday);
    Settings::SetInt("cf_fullLevelStart", fullLevelStart);
    Settings::SetInt("cf_fullSessionStart", fullSessionStart);
    Settings::SetInt("cf_full2LevelStart", full2LevelStart);
    // Back to whole seconds; the division drops the rest, so 90500 ms is stored as 90 and loads
    // again as 90000.
    Settings::SetInt("cf_fullTimeStart", fullTimeStart / 1000);
    Settings::SetInt("cf_fulldefaultnumover", fullDefaultNumover);
    Settings::SetInt("cf_full2numover", full2Numover);
    // Written from the parsed list and not from the intervalnumoverfull text, so an entry the
    // parser rejected is gone from the store after a save, and a new text has to be parsed before
    // it can be saved.
    Settings::SetString("cf_fullNumover", listIntervaltoString());
    Settings::SetInt("cf_fullDeltatime", fullDeltatime);
    Settings::SetInt("cf_full2Deltatime", full2Deltatime);
    Settings::SetInt("cf_type_full_start", typeLoadStart);
    Settings::SetInt("cf_fullShowPlaying", fullShowPlaying);
    Settings::SetInt("cf_load_maxlow", isLoadMaxLow);
    // The raw text is stored, not the lists in use, so a configured text survives a save even
    // though parSerStepFull parses its constant instead.
    Settings::SetString("cf_step_full", stepShowFull);
    Settings::SetString("cf_step_full2", stepShowFull2);
    Settings::SetString("cf_full_excluse_run", excluseFullrunning);
}

void ObjectAdsCf::saveGiftConfig() {
    Settings::SetInt("cf_giftTotalOfday", giftTotalOfday);
    Settings::SetInt("cf_giftDeltatime", giftDeltatime);
    Settings::SetString("cf_step_gift", stepShowGift);
}

// Takes over another country's settings while this object keeps its own country code and
// verShowBanner. A null other changes nothing. Nothing is written to the store here.
void ObjectAdsCf::coppyFromOther(const ObjectAdsCf* other) {
    if (other == nullptr) return;
    engine::Log::Info("roraz: object ads coppy " + other->countrycode + " to " + countrycode);
    // Both are set aside first because the assignment below overwrites them.
    const std::string code = countrycode;
    const int32_t ownVerShowBanner = verShowBanner;
    *this = *other;
    countrycode = code;
    verShowBanner = ownVerShowBanner;
    // Emptied so that none of the other object's entries remain: with an empty step text the
    // parser returns early, and only an empty pair lets parseAll put in its fallback.
    bnStepShowCircle.clear();
    bnStepShowRe.clear();
    fullStepShowCircle.clear();
    fullStepShowRe.clear();
    giftStepShowCircle.clear();
    giftStepShowRe.clear();
    // The native text comes from the store and not from other, since no object keeps it.
    parseAll(Settings::GetString("cf_step_native", defaults.stepShowNative));
}

// The argument only decides whether to parse: empty leaves both lists untouched, and anything
// else, even "cir:3", gives circle {6} and re {0}. The full and gift versions below work the same
// way with their own constants.
void ObjectAdsCf::parSerStepBN(const std::string& step) {
    if (step.empty()) return;
    engine::Log::Info(std::string("roraz: parSerStepBN=") + kStepBanner);
    ParseStep(kStepBanner, bnStepShowCircle, bnStepShowRe);
}

void ObjectAdsCf::parSerStepFull(const std::string& step) {
    if (step.empty()) return;
    engine::Log::Info(std::string("roraz: parSerStepFull=") + kStepFull);
    ParseStep(kStepFull, fullStepShowCircle, fullStepShowRe);
}

void ObjectAdsCf::parSerStepGift(const std::string& step) {
    if (step.empty()) return;
    engine::Log::Info(std::string("roraz: parSerStepGift=") + kStepGift);
    ParseStep(kStepGift, giftStepShowCircle, giftStepShowRe);
}

// Unlike the first full step, this one parses the text it is given, as a plain comma list without
// cir or re sections: "6,0" gives {6, 0}. An empty text keeps the former list.
void ObjectAdsCf::parSerStepFull2(const std::string& step) {
    engine::Log::Info("roraz: parSerStepFull2=" + step);
    if (step.empty()) return;
    full2StepShowCircle.clear();
    ParseTypes(step, full2StepShowCircle);
}

// Also a plain comma list. A text that is not empty but holds no valid type still clears the list.
void ObjectAdsCf::parSerStepNative(const std::string& step) {
    if (step.empty()) return;
    nativeStepShow.clear();
    ParseTypes(step, nativeStepShow);
}

// The types are separated by commas, as in "0,6". An empty text keeps the former list, so it
// cannot be used to remove the exclusions.
void ObjectAdsCf::parSerExcluseFull(const std::string& excluse) {
    engine::Log::Info("roraz: parSerExcluseFull=" + excluse);
    if (excluse.empty()) return;
    fullExcluseShowRunning.clear();
    ParseTypes(excluse, fullExcluseShowRunning);
}

// Clears before it looks at the text, so an empty text empties the list, where the step parsers
// would keep theirs. Entries are separated by semicolons and each is parsed by
// IntervalLevelShowfull.
void ObjectAdsCf::parserIntervalnumoverfull(const std::string& data) {
    listIntervalShow.clear();
    if (data.empty()) return;
    for (std::string_view part : Split(data, ';')) {
        services::IntervalLevelShowfull interval(part);
        // A negative deltal4Show keeps an entry out of the list; zero is accepted.
        if (interval.deltal4Show >= 0) listIntervalShow.push_back(interval);
    }
}

// Joins the entries with the semicolon that parserIntervalnumoverfull splits at, so the saved text
// can be read back. Two entries A and B give "A;B", and an empty list gives an empty text.
std::string ObjectAdsCf::listIntervaltoString() const {
    std::string out;
    for (const services::IntervalLevelShowfull& interval : listIntervalShow) {
        if (!out.empty()) out += ";";
        out += interval.toString();
    }
    return out;
}

// Since the member is what gets read, specialData must be set before this runs; a different text
// passed as the argument has no effect. The list ends up empty when the text is empty, malformed
// or not an array.
void ObjectAdsCf::parSerSpecialStep(const std::string& data) {
    (void)data;  // the conditions are always read from specialData
    listSpecialShow.clear();
    if (specialData.empty()) return;
    // With the last argument false, malformed text gives a discarded value instead of an
    // exception, and the array check below catches that too.
    const engine::Json conditions = engine::Json::parse(specialData, nullptr, false);
    if (!conditions.is_array()) {
        engine::Log::Info("roraz: ObjectAdsCf parSerSpecialStep ex=the special data is not a JSON array");
        return;
    }
    for (const engine::Json& condition : conditions) listSpecialShow.emplace_back(condition);
}

// Takes the special conditions from an already parsed object with "type" and "data", and rewrites
// specialData to match, so that a later save and load rebuilds the list through parSerSpecialStep.
// Null, empty or non-object input clears the list but leaves specialType and specialData as they
// were.
void ObjectAdsCf::parSerSpecial(const engine::Json& dicdata) {
    listSpecialShow.clear();
    if (dicdata.is_null() || dicdata.empty() || !dicdata.is_object()) return;
    // Reset first, so a missing type, or one that is not an integer such as "2" or 2.5, gives 0
    // and not the previous value.
    specialType = 0;
    if (auto type = dicdata.find("type"); type != dicdata.end() && type->is_number_integer())
        specialType = type->get<int32_t>();
    auto data = dicdata.find("data");
    // Without a non-empty array the list stays empty and specialData keeps its former text, though
    // specialType has already been set.
    if (data == dicdata.end() || !data->is_array() || data->empty()) return;
    std::string stored = "[";
    for (const engine::Json& condition : *data) {
        listSpecialShow.emplace_back(condition);
        // The size is 1 while only the bracket is there, so the comma goes before each condition
        // but the first: two conditions a and b end as "[a,b]".
        if (stored.size() > 1) stored += ",";
        stored += listSpecialShow.back().toJsonOb();
    }
    // Built from each parsed condition's own toJsonOb, not from the incoming JSON text.
    specialData = stored + "]";
}

}  // namespace game::ads
