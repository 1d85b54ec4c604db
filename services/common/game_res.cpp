#include "services/common/game_res.h"

#include <optional>

#include "engine/core/instance.h"
#include "engine/settings/settings.h"

namespace game::services {

namespace {

struct LevelCache {
    std::optional<int> levelCommon;
};

}  // namespace

int GameRes::LevelCommon() {
    auto& cache = engine::Instance<LevelCache>::Require();
    if (!cache.levelCommon) cache.levelCommon = engine::Settings::GetInt("game_res_lv_cm", 1);
    return *cache.levelCommon;
}

}  // namespace game::services
