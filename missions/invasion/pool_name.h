#pragma once

#include "core/pools/pool_names.h"

namespace game::missions {

// The named pools of the pool package that invasion objects go back to.
enum class PoolName { ToiletNodePool = 0, FxSkillPool = 1 };

inline const char* PoolNameText(PoolName pool) {
    return pool == PoolName::FxSkillPool ? core::kFxSkillPool : core::kToiletNodePool;
}

}  // namespace game::missions
