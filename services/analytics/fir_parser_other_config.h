#pragma once

namespace engine {
class RemoteConfigService;
}

namespace game::services {

// Copies the game's own remote values into stored settings, where the game reads them.
class FIRParserOtherConfig {
public:
    // For each game key with a non-empty remote value: "cf_log_level" stores its integer as
    // "cf_time_show_ads"; the integer keys store the remote
    // integer, the four switches ("cf_banner_full", "cf_enable_plane", "is_review",
    // "is_enable_line_to_quest") 1 when it is 1 and 0 otherwise, the two loot-box delays a
    // float. An empty or absent value leaves the stored one alone; so does a value that is no
    // number or does not fit a stored integer (logged).
    static void parserInGameConfig(const engine::RemoteConfigService& remote);
};

}  // namespace game::services
