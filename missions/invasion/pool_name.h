#pragma once

namespace game::missions {

// The named pools of the pool package that invasion objects go back to.
enum class PoolName { ToiletNodePool = 0, FxSkillPool = 1 };

// Enemies, bosses, allies and their effects all live in this pool.
inline constexpr const char* kToiletNodePool = "ToiletNodePool";

inline const char* PoolNameText(PoolName pool) {
    return pool == PoolName::FxSkillPool ? "FxSkillPool" : kToiletNodePool;
}

}  // namespace game::missions
