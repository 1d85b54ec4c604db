// The six ad-mediation sections of the remote values: the region profile, the default unit
// ids and the floor lists, then the facade's re-configuration.

#include <cstdint>
#include <limits>
#include <string>

#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_no_fill.h"
#include "ads/mediation/object_ads_cf.h"
#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"
#include "services/analytics/fir_helper.h"
#include "services/device/game_helper.h"
#include "services/remote_config/remote_values.h"

namespace game::services {

namespace {

using ads::ObjectAdsCf;
using engine::Json;
using Reader = RemoteValueReader;

// Where a section writes: a draft of the facade's profile and the writes held back.
struct Draft {
    // May be null. The sections are still parsed then and the stored settings still written, but
    // the profile has nowhere to go.
    ads::AdsHelper* facade = nullptr;
    // The starting point when there is no facade; otherwise parserCfGame replaces it with a copy
    // of the current profile, so keys absent from the remote values keep their present settings.
    ObjectAdsCf profile{"default"};
    // Stored settings, adapter ids and the native floor list lie outside the profile. Their writes
    // wait here until all sections have parsed, so a late error leaves them untouched.
    StagedWrites writes;
    // An entry was applied somewhere: the facade re-configures once.
    bool applied = false;
};

// The attribution media source is not kept by the services manager in this game, so no
// install counts as ironSource's and its ad logic stays off.
bool IsIronSourceInstall() {
    // While this is false, "cf_logic_iron" stores 0 whatever number the remote entry gives.
    return false;
}

// One key of a region entry.
struct RegionKey {
    // The kind decides which fields of a row are used: Int needs number and applies scale, Text
    // needs parse and may have text, and the other three work from the key alone.
    enum Kind { Int, Text, Special, LogicIron, DefaultStored };
    const char* key;
    Kind kind;
    // A pointer to a member names a profile field without a profile, so the table can be constant
    // and be applied to the draft later. An Int row must set it, since it is used without a null
    // test.
    int32_t ObjectAdsCf::*number = nullptr;
    // Seconds to milliseconds.
    int32_t scale = 1;
    // May stay null, as for "step_show_native", whose text goes to its parser alone.
    std::string ObjectAdsCf::*text = nullptr;
    // Called for a Text row without a null test, so such a row must set it.
    void (ObjectAdsCf::*parse)(const std::string&) = nullptr;
};

// "ads_region_android", in the order its keys apply.
const RegionKey kAdsRegion[] = {
    {.key = "maskAdsStatus", .kind = RegionKey::Int, .number = &ObjectAdsCf::maskAdsStatus},
    {.key = "bnReload", .kind = RegionKey::Int, .number = &ObjectAdsCf::timeReloadBanner},
    {.key = "bnChangeCl", .kind = RegionKey::Int, .number = &ObjectAdsCf::timeChangeCl2Banner},
    {.key = "bnAutoReload", .kind = RegionKey::Int, .number = &ObjectAdsCf::timeAutoReloadBanner},
    {.key = "bnclAutoReload", .kind = RegionKey::Int, .number = &ObjectAdsCf::timeAutoReloadBannerCl},
    {.key = "bnclTypeAutoReload", .kind = RegionKey::Int, .number = &ObjectAdsCf::typeAutoReloadBannerCl},
    {.key = "fullTotalOfday", .kind = RegionKey::Int, .number = &ObjectAdsCf::fullTotalOfday},
    {.key = "fullLevelStart", .kind = RegionKey::Int, .number = &ObjectAdsCf::fullLevelStart},
    {.key = "fullSessionStart", .kind = RegionKey::Int, .number = &ObjectAdsCf::fullSessionStart},
    {.key = "fullTimeStart", .kind = RegionKey::Int, .number = &ObjectAdsCf::fullTimeStart, .scale = 1000},
    {.key = "defaultFullNumover", .kind = RegionKey::Int, .number = &ObjectAdsCf::fullDefaultNumover},
    {.key = "fullShowPlaying", .kind = RegionKey::Int, .number = &ObjectAdsCf::fullShowPlaying},
    {.key = "fullExcluseRun",
     .kind = RegionKey::Text,
     .text = &ObjectAdsCf::excluseFullrunning,
     .parse = &ObjectAdsCf::parSerExcluseFull},
    {.key = "fullDeltatime", .kind = RegionKey::Int, .number = &ObjectAdsCf::fullDeltatime, .scale = 1000},
    {.key = "loadMaxLow", .kind = RegionKey::Int, .number = &ObjectAdsCf::isLoadMaxLow},
    {.key = "giftTotalOfday", .kind = RegionKey::Int, .number = &ObjectAdsCf::giftTotalOfday},
    {.key = "giftDeltatime", .kind = RegionKey::Int, .number = &ObjectAdsCf::giftDeltatime, .scale = 1000},
    {.key = "Sdk_version_show_banner", .kind = RegionKey::Int, .number = &ObjectAdsCf::verShowBanner},
    {.key = "interval_showfull",
     .kind = RegionKey::Text,
     .text = &ObjectAdsCf::intervalnumoverfull,
     .parse = &ObjectAdsCf::parserIntervalnumoverfull},
    {.key = "step_show_banner",
     .kind = RegionKey::Text,
     .text = &ObjectAdsCf::stepShowBanner,
     .parse = &ObjectAdsCf::parSerStepBN},
    {.key = "step_show_native", .kind = RegionKey::Text, .parse = &ObjectAdsCf::parSerStepNative},
    {.key = "step_show_full",
     .kind = RegionKey::Text,
     .text = &ObjectAdsCf::stepShowFull,
     .parse = &ObjectAdsCf::parSerStepFull},
    {.key = "step_show_gift",
     .kind = RegionKey::Text,
     .text = &ObjectAdsCf::stepShowGift,
     .parse = &ObjectAdsCf::parSerStepGift},
    {.key = "special_con", .kind = RegionKey::Special},
    {.key = "cf_open_ad_typen", .kind = RegionKey::Int, .number = &ObjectAdsCf::OpenAdShowtype},
    {.key = "cf_open_ad_showat", .kind = RegionKey::Int, .number = &ObjectAdsCf::OpenAdShowat},
    {.key = "cf_open_ad_show_firstopen", .kind = RegionKey::Int, .number = &ObjectAdsCf::OpenAdIsShowFirstOpen},
    {.key = "cf_open_ad_deltime", .kind = RegionKey::Int, .number = &ObjectAdsCf::OpenAdDelTimeOpen},
    {.key = "cf_open_ad_level_show", .kind = RegionKey::Int, .number = &ObjectAdsCf::OpenadLvshow},
    {.key = "cf_open_ad_wait_first", .kind = RegionKey::Int, .number = &ObjectAdsCf::OpenAdTimeWaitShowFirst},
    {.key = "cf_type_myopenad", .kind = RegionKey::Int, .number = &ObjectAdsCf::typeMyopenAd},
    {.key = "cf_logic_iron", .kind = RegionKey::LogicIron},
    // Read from the "default" entry only; the revenue reports read them from the store.
    {.key = "is_log_admob_va2af", .kind = RegionKey::DefaultStored},
    {.key = "is_log_admob_va2af_me", .kind = RegionKey::DefaultStored},
    {.key = "ad_va_divide", .kind = RegionKey::DefaultStored},
};

// "ads_region2_android": the second kind of interstitial.
const RegionKey kAdsRegion2[] = {
    {.key = "full2LevelStart", .kind = RegionKey::Int, .number = &ObjectAdsCf::full2LevelStart},
    {.key = "full2Deltatime", .kind = RegionKey::Int, .number = &ObjectAdsCf::full2Deltatime, .scale = 1000},
    {.key = "full2Numover", .kind = RegionKey::Int, .number = &ObjectAdsCf::full2Numover},
    {.key = "step_show_full2",
     .kind = RegionKey::Text,
     .text = &ObjectAdsCf::stepShowFull2,
     .parse = &ObjectAdsCf::parSerStepFull2},
};

// Builds the path used in error messages, such as "ads_region_android.default.bnReload".
std::string Place(const char* section, const std::string& region, const char* key) {
    return std::string(section) + "." + region + "." + key;
}

int32_t Scaled(int32_t value, int32_t scale, const std::string& where) {
    // Multiplied in 64 bits so that the range test sees the true product. With a scale of 1000,
    // 2147483 gives 2147483000 and fits, while 2147484 gives 2147484000 and throws.
    const int64_t scaled = static_cast<int64_t>(value) * scale;
    if (scaled < std::numeric_limits<int32_t>::min() || scaled > std::numeric_limits<int32_t>::max())
        throw RemoteValueError(where + " is too large in milliseconds: " + std::to_string(value));
    return static_cast<int32_t>(scaled);
}

// Applies one region entry to the draft. The loop runs over the table and not the entry, so keys
// apply in table order however the document is written, and names the table lacks are ignored. An
// absent key leaves the draft's value alone, which lets a country entry override just a few values
// of "default".
template <size_t N>
void ReadRegionKeys(const RegionKey (&keys)[N], const char* section, const std::string& region, const Json& entry,
                    Draft& draft) {
    const bool isDefault = region == "default";
    for (const RegionKey& k : keys) {
        const auto found = entry.find(k.key);
        if (found == entry.end()) continue;
        const std::string where = Place(section, region, k.key);
        switch (k.kind) {
            case RegionKey::Int:
                // The member pointer picks the field: "fullDeltatime" with 30 stores 30000,
                // "bnReload" with 30 stores 30.
                draft.profile.*k.number = Scaled(Reader::JsonInt(*found, where), k.scale, where);
                break;
            case RegionKey::Text: {
                const std::string text = Reader::JsonText(*found, where);
                // The raw text is kept in the profile where the row names a field for it; the
                // parser then gets the same text in either case.
                if (k.text != nullptr) draft.profile.*k.text = text;
                (draft.profile.*k.parse)(text);
                break;
            }
            case RegionKey::Special:
                // A null skips the object check and reaches the parser as a null value.
                draft.profile.parSerSpecial(found->is_null() ? Json() : Reader::JsonObject(*found, where));
                break;
            case RegionKey::LogicIron: {
                const int32_t value = Reader::JsonInt(*found, where);
                const int32_t status = IsIronSourceInstall() ? value : 0;
                // Captures copies, because the write runs later, in Commit, when these locals are
                // gone. The stored setting and the facade's field are set together so that they
                // agree.
                draft.writes.Add([facade = draft.facade, status] {
                    engine::Settings::SetInt("mem_cf_login_iron", status);
                    if (facade != nullptr) facade->statusLogicIron = status;
                });
                break;
            }
            case RegionKey::DefaultStored: {
                // Leaves the switch, not the loop. In a country entry the value is not even read,
                // so a malformed one there cannot stop the parsing.
                if (!isDefault) break;
                const int32_t value = Reader::JsonInt(*found, where);
                // Capturing the key as a pointer is enough, since it points at a string literal in
                // the table.
                draft.writes.Add([key = k.key, value] { engine::Settings::SetInt(key, value); });
                break;
            }
        }
    }
}

// The entries of a region section that apply to this device, in document order: "default",
// and, once the country is known, every key that contains its code (so "rus" is taken in us).
// A later entry overwrites what an earlier one wrote.
template <class ReadEntry>
void ForEachRegion(const RemoteValues& values, const char* section, const char* logPrefix, Draft& draft,
                   ReadEntry readEntry) {
    // An absent or empty section changes nothing and does not mark the draft as applied.
    const std::string text = Reader::Text(values, section);
    if (text.empty()) return;
    const Json document = Reader::Object(section, text);
    const std::string& country = GameHelper::countryCode();
    // The empty test matters: find with an empty code would succeed at position 0 of every key,
    // and all countries' entries would apply.
    const bool countryKnown = !country.empty() && country != "default";
    for (const auto& [region, entry] : document.items()) {
        const bool isDefault = region == "default";
        // The match is a case-sensitive substring test. For the country "us", the keys "us" and
        // "us,ca" are taken, while "gb" and "US" are passed over.
        if (!isDefault && !(countryKnown && region.find(country) != std::string::npos)) continue;
        readEntry(region, Reader::JsonObject(entry, std::string(section) + "." + region));
        // Notes the country when an entry of its own was used; with "default" alone the profile
        // keeps the code it had.
        if (!isDefault) draft.profile.countrycode = country;
        engine::Log::Debug(logPrefix + region);
        draft.applied = true;
    }
}

// One network of "admob_defaultid_android": where each kind of default id goes.
struct Network {
    const char* name;
    // Names the facade's member that holds this network's adapter, so one loop can serve all the
    // networks.
    engine::Ref<ads::AdsBase> ads::AdsHelper::*adapter;
    // Open-advert ids go to the stored settings under this key, not to a setter of the adapter.
    const char* openIdKey;
    // Only the in-house network has an image interstitial; elsewhere such a key is a "cf_full".
    bool hasFullImage;
};
// The loop in ReadDefaultIds follows this table, so a network name in the document that is not
// listed here is ignored.
const Network kNetworks[] = {
    {"admob", &ads::AdsHelper::adsAdmobMy, "mem_df0_open_id", true},
    {"applovin", &ads::AdsHelper::adsApplovinMax, "mem_df6_open_id", false},
    {"iron", &ads::AdsHelper::adsIron, "mem_df3_open_id", false},
};

// Sorts the default unit ids by network and kind. Every id becomes a held-back write, either a
// setter call on the network's adapter or a stored setting, so nothing changes until Commit.
void ReadDefaultIds(const RemoteValues& values, Draft& draft) {
    const char* section = "admob_defaultid_android";
    const std::string text = Reader::Text(values, section);
    if (text.empty()) return;
    const Json document = Reader::Object(section, text);
    for (const Network& network : kNetworks) {
        const auto found = document.find(network.name);
        if (found == document.end()) continue;
        const Json& ids = Reader::JsonObject(*found, std::string(section) + "." + network.name);
        // Set as soon as the network is present, even when its object holds no ids.
        draft.applied = true;
        engine::Ref<ads::AdsBase> adapter;
        // Without a facade the reference stays empty. The adapter writes below then do nothing,
        // while the ids that go to the settings are still stored.
        if (draft.facade != nullptr) adapter = draft.facade->*network.adapter;
        for (const auto& [key, value] : ids.items()) {
            // Read before the key's kind is looked at, so the value of a key that matches no kind
            // goes through JsonText as well.
            const std::string id = Reader::JsonText(value, std::string(section) + "." + network.name + "." + key);
            // By the first kind the key contains: "cf_banner_rect" is a banner id.
            const auto has = [&key](const char* part) { return key.find(part) != std::string::npos; };
            // The order of the tests matters, since "cf_full_img" also contains "cf_full" and has
            // to be tried first. For a network without hasFullImage it falls through and sets the
            // normal interstitial id.
            if (has("cf_banner")) {
                draft.writes.Add([adapter, id] {
                    // The adapter is looked up again when the write runs and is skipped if the
                    // reference gives null.
                    if (ads::AdsBase* a = adapter.Get()) a->setBannerId(id);
                });
            } else if (has("cf_open")) {
                draft.writes.Add([key = network.openIdKey, id] { engine::Settings::SetString(key, id); });
            } else if (network.hasFullImage && has("cf_full_img")) {
                draft.writes.Add([id] { engine::Settings::SetString("mem_df_full_img_id", id); });
            } else if (has("cf_full")) {
                draft.writes.Add([adapter, id] {
                    if (ads::AdsBase* a = adapter.Get()) a->setFullId(id);
                });
            } else if (has("cf_gift")) {
                draft.writes.Add([adapter, id] {
                    if (ads::AdsBase* a = adapter.Get()) a->setGiftId(id);
                });
            }
        }
    }
}

// A floor list: "list", then "#" and "list1", "list2" ... while they follow on, when joined.
std::string FloorList(const Json& sub, const std::string& where, bool joined) {
    const auto list = sub.find("list");
    // A floor entry without "list" is an error for the whole run: the exception reaches
    // parserCfGame, which then drops all six sections.
    if (list == sub.end()) throw RemoteValueError(where + " has no list");
    std::string text = Reader::JsonText(*list, where + ".list");
    // When joined is false the body does not run and "list" alone is returned. Otherwise the first
    // gap ends the search: "list" = "a", "list1" = "b" and "list3" = "c" give "a#b", because
    // "list2" is absent.
    for (int i = 1; joined; ++i) {
        std::string key = "list";
        key += std::to_string(i);
        const auto more = sub.find(key);
        if (more == sub.end()) break;
        text += '#';
        text += Reader::JsonText(*more, where + "." + key);
    }
    return text;
}

// Reads one region's floor lists. Most go into the draft profile; the native list has its home
// outside it and is held back as a write. A format that the entry leaves out keeps its list from
// an earlier entry or from the current profile.
void ReadFloors(const std::string& region, const Json& entry, Draft& draft) {
    const char* section = "admob_floor_cpm_new_android";
    ObjectAdsCf& cf = draft.profile;
    // Returns the format's object, or null when the entry lacks it. The pointer leads into the
    // parsed document, so it must not be kept past this call.
    const auto sub = [&](const char* key) -> const Json* {
        const auto found = entry.find(key);
        if (found == entry.end()) return nullptr;
        return &Reader::JsonObject(*found, Place(section, region, key));
    };
    // An absent index leaves the profile's value as it was, even though the floor list beside it
    // has just been replaced.
    const auto priority = [&](const Json& s, const char* key, int32_t& out) {
        if (const auto idx = s.find("idx_high_priority"); idx != s.end())
            out = Reader::JsonInt(*idx, Place(section, region, key) + ".idx_high_priority");
    };
    // The three banner formats join their numbered lists with "#"; native, full and gift below
    // take "list" alone.
    if (const Json* s = sub("cf_banner")) {
        cf.stepFloorGrECPMBanner = FloorList(*s, Place(section, region, "cf_banner"), true);
        priority(*s, "cf_banner", cf.idxHighPriorityBanner);
    }
    if (const Json* s = sub("cf_banner_collapse"))
        cf.stepFloorGrECPMBannerCollapse = FloorList(*s, Place(section, region, "cf_banner_collapse"), true);
    if (const Json* s = sub("cf_banner_rect"))
        cf.stepFloorGrECPMBannerRect = FloorList(*s, Place(section, region, "cf_banner_rect"), true);
    if (const Json* s = sub("cf_native")) {
        // FloorList runs here, while the capture is built, so a bad list throws before anything
        // has been written. Just the assignment waits for Commit.
        draft.writes.Add([list = FloorList(*s, Place(section, region, "cf_native"), false)] {
            ads::AdsAdmob::stepFloorECPMNative() = list;
        });
    }
    if (const Json* s = sub("cf_full")) {
        cf.stepFloorECPMFull = FloorList(*s, Place(section, region, "cf_full"), false);
        priority(*s, "cf_full", cf.idxHighPriorityFull);
    }
    if (const Json* s = sub("cf_gift")) {
        cf.stepFloorECPMGift = FloorList(*s, Place(section, region, "cf_gift"), false);
        priority(*s, "cf_gift", cf.idxHighPriorityGift);
    }
}

// "mytarget_floor_cpm_android" and "yandex_floor_cpm_android".
void ReadNetworkFloors(const char* section, const std::string& region, const Json& entry, std::string& banner,
                       std::string& full, std::string& gift) {
    // The three strings are fields of the draft profile, so they can be written at once: if a
    // later key throws, the draft is dropped with them. Unlike ReadFloors, the value here is the
    // text itself and not an object with a "list".
    const std::pair<const char*, std::string*> keys[] = {
        {"cf_banner", &banner}, {"cf_full", &full}, {"cf_gift", &gift}};
    for (const auto& [key, field] : keys) {
        if (const auto found = entry.find(key); found != entry.end())
            *field = Reader::JsonText(*found, Place(section, region, key));
    }
}

}  // namespace

// Applies the remote advert sections as one unit. Everything is first parsed into a draft, where
// profile fields change directly and all other writes are queued. The first RemoteValueError gives
// false with nothing applied. A true result means that no section was malformed, which includes
// the case where none was present.
bool FIRhelper::parserCfGame(const RemoteValues& values) {
    Draft draft;
    draft.facade = ads::AdsHelper::InstanceOrNull();
    // A copy, so the facade goes on with its old profile while the sections are parsed.
    if (draft.facade != nullptr) draft.profile = draft.facade->currConfig;
    ObjectAdsCf& cf = draft.profile;
    try {
        ForEachRegion(values, "ads_region_android", "roraz: parserConfig ads country=", draft,
                      [&](const std::string& region, const Json& entry) {
                          ReadRegionKeys(kAdsRegion, "ads_region_android", region, entry, draft);
                      });
        // Runs on the same draft as the section before it, so both sets of keys end up in one
        // profile.
        ForEachRegion(values, "ads_region2_android", "roraz: parserfull2 country=", draft,
                      [&](const std::string& region, const Json& entry) {
                          ReadRegionKeys(kAdsRegion2, "ads_region2_android", region, entry, draft);
                      });
        // This section has no regions: its top-level keys are networks, so the country plays no
        // part.
        ReadDefaultIds(values, draft);
        ForEachRegion(values, "admob_floor_cpm_new_android", "roraz: parserConfig ecpm floor country=", draft,
                      [&](const std::string& region, const Json& entry) { ReadFloors(region, entry, draft); });
        ForEachRegion(values, "mytarget_floor_cpm_android", "roraz: parserConfig mytarget ecpm floor country=", draft,
                      [&](const std::string& region, const Json& entry) {
                          // The fields are passed in because both networks share the reader and
                          // differ just in where the texts go.
                          ReadNetworkFloors("mytarget_floor_cpm_android", region, entry, cf.mytargetStepFloorECPMBanner,
                                            cf.mytargetStepFloorECPMFull, cf.mytargetStepFloorECPMGift);
                      });
        ForEachRegion(values, "yandex_floor_cpm_android", "roraz: parserConfig yandex ecpm floor country=", draft,
                      [&](const std::string& region, const Json& entry) {
                          ReadNetworkFloors("yandex_floor_cpm_android", region, entry, cf.yandexStepFloorECPMBanner,
                                            cf.yandexStepFloorECPMFull, cf.yandexStepFloorECPMGift);
                      });
    } catch (const RemoteValueError& e) {
        // Nothing of the sections is written: the profile, the ids and the keys stay as they were.
        engine::Log::Debug(std::string("roraz: ex=") + e.what());
        return false;
    }
    // The order here matters. The new profile goes in first, then the held-back ids and settings,
    // and configWithRegion comes last so that it finds all of them in place.
    if (draft.facade != nullptr) draft.facade->currConfig = std::move(draft.profile);
    draft.writes.Commit();
    // Runs once however many entries applied, and not at all when no region entry or network was
    // taken.
    if (draft.applied && draft.facade != nullptr) draft.facade->configWithRegion(true);
    return true;
}

}  // namespace game::services
