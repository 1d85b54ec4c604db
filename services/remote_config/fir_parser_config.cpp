// The parse of the fetched remote values, in its order: the ad-mediation sections, the update
// record, the service settings and the in-game keys; then CBGetconfig.

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "ads/mediation/ads_helper.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "engine/settings/settings.h"
#include "services/analytics/fir_helper.h"
#include "services/analytics/fir_parser_other_config.h"
#include "services/remote_config/remote_values.h"

namespace game::services {

namespace {

using Reader = RemoteValueReader;

// The parse's notification and flag live as long as the World.
struct RemoteConfigState {
    engine::Event<> getConfig;
    int32_t isFetchConfig = 0;
};

RemoteConfigState& State() {
    return engine::Instance<RemoteConfigState>::Require();
}

// One service setting: stored as the remote integer or text, and what else it does.
struct ServiceKey {
    enum Kind { Int, Text };
    const char* remote;
    const char* stored;
    Kind kind;
    // Applies only while this holds.
    bool (*when)() = nullptr;
    void (*also)(const std::string& text, int32_t number) = nullptr;
};

bool IdfaLevelStillAsked() {
    return engine::Settings::GetInt("lv_show_request_idfa", 2) > 0;
}

void ParseCollapsePlacements(const std::string& text, int32_t) {
    if (ads::AdsHelper* facade = ads::AdsHelper::InstanceOrNull()) facade->parserConfigCollapse(text);
}

void LogXaDu(const std::string&, int32_t number) {
    engine::Log::Debug(fmt::format("roraz: firhelper cf_trathai_xadu={}", number));
}

// In the order they apply. The in-world ad manager's three keys ("adcanvas_df_v1_android",
// "adcanvas_cf_list_show_and", "adcanvas_cf_listvideo_and") apply only where that manager
// exists, which this game does not place. "cf_close_bncl" (1: hiding a collapsible banner
// destroys it) is copied for the in-house adapter.
const ServiceKey kServiceKeys[] = {
    {"level_show_request_IDFA_iOS", "lv_show_request_idfa", ServiceKey::Int, &IdfaLevelStillAsked},
    {"cf_bncl_placement", "cf_bncl_placement", ServiceKey::Text, nullptr, &ParseCollapsePlacements},
    {"cf_ver_os_show_idfa", "cf_ver_os_show_idfa", ServiceKey::Int},
    {"cf_ver_game_show_idfa", "cf_ver_game_show_idfa", ServiceKey::Int},
    {"LvShowRate", "mem_lv_showrate", ServiceKey::Text},
    {"cf_count_open_checkcon", "cf_count_open_checkcon", ServiceKey::Int},
    {"cf_lv_checkcon", "cf_lv_checkcon", ServiceKey::Int},
    {"cf_trathai_xadu", "cf_trathai_xadu", ServiceKey::Int, nullptr, &LogXaDu},
    {"cf_adcanvas_CMP", "cf_adcanvas_CMP", ServiceKey::Int},
    {"cf_adcanvas_enable", "cf_adcanvas_enable", ServiceKey::Int},
    {"cf_adcanvas_alshow", "cf_adcanvas_alshow", ServiceKey::Int},
    {"cf_adcanvas_click", "cf_adcanvas_click", ServiceKey::Int},
    {"cf_adaudio_enable", "cf_adaudio_enable", ServiceKey::Int},
    {"cf_adaudio_CMP", "cf_adaudio_CMP", ServiceKey::Int},
    {"cf_adaudio_deltatime", "cf_adaudio_deltatime", ServiceKey::Int},
    {"cf_adaudio_cofull", "cf_adaudio_cofull", ServiceKey::Int},
    {"cf_flag_mylog", "mem_flag_log", ServiceKey::Int},
    {"cf_url_mylog", "mem_url_log", ServiceKey::Text},
    {"is_unload_when_lowmem", "is_unload_when_lowmem", ServiceKey::Int},
    // The revenue reports read their share from the store at each report.
    {"cf_per_post_adva", "mem_va_of_ad_postfir", ServiceKey::Int},
    {"time_splash_scr", "time_splash_scr", ServiceKey::Int},
    {"cf_show_first_open", "cf_show_first_open", ServiceKey::Int},
    {"cf_close_bncl", "cf_close_bncl", ServiceKey::Int},
};

void ParseServiceSettings(const RemoteValues& values) {
    StagedWrites writes;
    for (const ServiceKey& key : kServiceKeys) {
        std::string text = Reader::Text(values, key.remote);
        if (text.empty()) continue;
        if (key.kind == ServiceKey::Text) {
            writes.Add([&key, text] {
                engine::Settings::SetString(key.stored, text);
                if (key.also != nullptr) key.also(text, 0);
            });
            continue;
        }
        const int32_t number = Reader::Int(key.remote, text);
        writes.Add([&key, text, number] {
            if (key.when != nullptr && !key.when()) return;
            engine::Settings::SetInt(key.stored, number);
            if (key.also != nullptr) key.also(text, number);
        });
    }
    writes.Commit();
}

// The update offer's record; its stored keys wait for the update offer's check.
void ParseUpdateRecord(const RemoteValues& values) {
    const char* section = "cf_game_update_android";
    const std::string text = Reader::Text(values, section);
    if (text.empty()) return;
    const engine::Json record = Reader::Object(section, text);
    const auto required = [&](const char* key) {
        const auto found = record.find(key);
        if (found == record.end()) throw RemoteValueError(std::string(section) + " has no " + key);
        return Reader::JsonInt(*found, std::string(section) + "." + key);
    };
    const auto text_of = [&](const char* key, const char* fallback) {
        const auto found = record.find(key);
        return found == record.end() ? std::string(fallback)
                                     : Reader::JsonText(*found, std::string(section) + "." + key);
    };
    const int32_t status = required("status");
    const int32_t version = required("version");
    const auto day = record.find("day");
    const int32_t days = day == record.end() ? 0 : Reader::JsonInt(*day, std::string(section) + ".day");
    const std::string gameid = text_of("gameid", "com.tamvor.brannic");
    const std::string title = text_of("title", "");
    const std::string des = text_of("des", "");
    const std::string link = text_of("link", "");
    engine::Settings::SetInt("update_ver", version);
    engine::Settings::SetInt("update_status", status);
    engine::Settings::SetInt("update_day_cf", days);
    engine::Settings::SetString("update_gameid", gameid);
    engine::Settings::SetString("update_link", link);
    engine::Settings::SetString("update_title", title);
    engine::Settings::SetString("update_des", des);
}

}  // namespace

engine::Event<>& FIRhelper::CBGetconfig() {
    return State().getConfig;
}

int32_t& FIRhelper::isFetchConfig() {
    return State().isFetchConfig;
}

void FIRhelper::parserConfig(const RemoteValues& values) {
    engine::Log::Debug("roraz: parserConfig0");
    isFetchConfig() = 1;
    if (!parserCfGame(values)) return;
    try {
        ParseUpdateRecord(values);
        ParseServiceSettings(values);
        // The in-game keys are checked whole before any is written.
        FIRParserOtherConfig::checkInGameConfig(values);
        FIRParserOtherConfig::parserInGameConfig(values);
    } catch (const RemoteValueError& e) {
        engine::Log::Debug(std::string("roraz: ex=") + e.what());
        return;
    }
    CBGetconfig().Invoke();
    engine::Log::Debug("roraz: parserConfig1");
}

}  // namespace game::services
