#include "services/common/game_res.h"

#include <optional>

#include "engine/core/world.h"
#include "engine/settings/settings.h"

namespace game::services {

namespace {

struct LevelCache : engine::WorldModule {
    explicit LevelCache(engine::World&) {}
    std::optional<int> levelCommon;
};

}  // namespace

int GameRes::LevelCommon() {
    auto& cache = engine::World::Current().Module<LevelCache>();
    if (!cache.levelCommon) cache.levelCommon = engine::Settings::GetInt("game_res_lv_cm", 1);
    return *cache.levelCommon;
}

}  // namespace game::services
