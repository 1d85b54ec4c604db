#pragma once

namespace game::core {

// The names of the game's named pools (the pool package's, beside the pool manager's pools,
// which are named after their templates). Every user spells a name through these.

// Invasion enemies, bosses, allies and their effects, and the blood and sword-hit effects.
inline constexpr const char* kToiletNodePool = "ToiletNodePool";
// The hero skills' effects.
inline constexpr const char* kFxSkillPool = "FxSkillPool";

}  // namespace game::core
