/*
 * Copies a fixed set of remote values into stored settings in four passes: one renamed key, the
 * plain integers, the switches and the floats. Every pass fetches a value by key, skips it when
 * its text is empty, converts it, and writes it only when the conversion worked. The first three
 * passes share StoredInteger, while the floats go through AsDouble. Each write stands as soon as
 * it is made, so a bad value costs its own key alone and the keys after it are still read.
 */
#include "services/analytics/fir_parser_other_config.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/remote_config_service.h"
#include "engine/settings/settings.h"
#include "items_shop/ab_test/ab_test_configure.h"

namespace game::services {

namespace {

using items_shop::ABTestConfigure;

// The remote keys stored as they come, as integers.
constexpr const char* kIntegerKeys[] = {"cf_character",
                                        "disable_extra_mission",
                                        "use_old_enemy_spawn",
                                        "disable_wanted",
                                        "free_weapons",
                                        "enable_mission_mode_ios",
                                        "delay_update_spawn_ios",
                                        "cf_hide_mode_game_play",
                                        "cf_swap_position_mode_game_play",
                                        "cf_ads_rect"};

// The free-gift timer of the in-game interface is set by the remote log level's key.
constexpr const char* kRemoteTimeShowAds = "cf_log_level";
// The local name for the value of kRemoteTimeShowAds; nothing is stored here under the remote name
// itself.
constexpr const char* kTimeShowAds = "cf_time_show_ads";

// The switches: 1 when the remote integer is 1, else 0, through their flags' setters.
struct Switch {
    // The remote key; the setter decides where the flag is kept.
    const char* key;
    void (*set)(int32_t);
};
constexpr Switch kSwitches[] = {{"cf_banner_full", &ABTestConfigure::SetIsEnableShowBannerFullWidth},
                                {"cf_enable_plane", &ABTestConfigure::SetEnablePlane},
                                {"is_review", &ABTestConfigure::SetIsPreview},
                                {"is_enable_line_to_quest", &ABTestConfigure::SetIsEnableLineToQuest}};

constexpr const char* kFloatKeys[] = {"time_delay_start_loot_box", "time_delay_per_loot_box"};

// The value's whole number when it has one that a stored integer holds; logged otherwise.
std::optional<int32_t> StoredInteger(const std::string& key, const engine::RemoteConfigValue& value) {
    // Parsing as a double lets "3.0" and "1e3" count as whole numbers. A fraction is cut toward
    // zero, not refused: "2.9" gives 2 and "-2.9" gives -2.
    const std::string& text = value.AsString();
    double number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end test refuses "12abc", and isfinite is needed because from_chars also reads "inf" and
    // "nan". The range is tested on the cut number: 2147483647.9 passes as 2147483647, 2147483648
    // does not. This must come before the cast below, which is undefined for a double outside the
    // 32-bit range.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(number) ||
        std::trunc(number) < std::numeric_limits<int32_t>::min() ||
        std::trunc(number) > std::numeric_limits<int32_t>::max()) {
        engine::Log::Warning("roraz: remote " + key + " \"" + text.substr(0, 40) +
                             "\" is no whole number a setting holds; the stored value stays");
        return std::nullopt;
    }
    return static_cast<int32_t>(std::trunc(number));
}

}  // namespace

void FIRParserOtherConfig::parserInGameConfig(const engine::RemoteConfigService& remote) {
    if (const engine::RemoteConfigValue value = remote.GetValue(kRemoteTimeShowAds); !value.AsString().empty()) {
        if (std::optional<int32_t> number = StoredInteger(kRemoteTimeShowAds, value))
            engine::Settings::SetInt(kTimeShowAds, *number);
    }
    for (const char* key : kIntegerKeys) {
        const engine::RemoteConfigValue value = remote.GetValue(key);
        if (value.AsString().empty()) continue;
        if (std::optional<int32_t> number = StoredInteger(key, value)) engine::Settings::SetInt(key, *number);
    }
    for (const Switch& s : kSwitches) {
        const engine::RemoteConfigValue value = remote.GetValue(s.key);
        if (value.AsString().empty()) continue;
        const std::optional<int32_t> number = StoredInteger(s.key, value);
        // A remote 2 or -1 switches the flag off, but a value that cannot be read leaves the flag
        // as it was.
        if (number) s.set(*number == 1 ? 1 : 0);
    }
    for (const char* key : kFloatKeys) {
        const engine::RemoteConfigValue value = remote.GetValue(key);
        if (value.AsString().empty()) continue;
        // NaN as the fallback marks a failed read, which 0 could not do because 0 is a possible
        // delay. The isfinite test then catches the failure and an infinite value together.
        const double number = value.AsDouble(std::numeric_limits<double>::quiet_NaN());
        if (!std::isfinite(number)) {
            engine::Log::Warning("roraz: remote " + std::string(key) + " \"" + value.AsString().substr(0, 40) +
                                 "\" is no number; the stored value stays");
            continue;
        }
        engine::Settings::SetFloat(key, static_cast<float>(number));
    }
}

}  // namespace game::services
