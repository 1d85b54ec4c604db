/*
 * Reads the player's levels from the stored settings, keeping the common one in a cache that lives
 * with the World.
 */
#include "services/common/game_res.h"

#include <optional>
#include <string>

#include "engine/core/instance.h"
#include "engine/settings/settings.h"

namespace game::services {

namespace {

struct LevelCache {
    // Empty means not read yet, which keeps a stored level of 0 distinct from no read.
    std::optional<int> levelCommon;
};

const char* LowerName(Level_type type) {
    switch (type) {
        case Level_type::Common:
            return "common";
        case Level_type::Normal:
            return "normal";
    }
    return "common";
}

}  // namespace

int GameRes::LevelCommon() {
    auto& cache = engine::Instance<LevelCache>::Require();
    if (!cache.levelCommon) cache.levelCommon = engine::Settings::GetInt("game_res_lv_cm", 1);
    return *cache.levelCommon;
}

int GameRes::GetLevel(Level_type type) {
    // Must come before the general path, which would build "game_res_lv_common" instead of the key
    // "game_res_lv_cm".
    if (type == Level_type::Common) return LevelCommon();
    return engine::Settings::GetInt(std::string("game_res_lv_") + LowerName(type), 1);
}

}  // namespace game::services
