#pragma once

namespace game::services {

// The kinds of level the services keep.
enum class Level_type { Common = 0, Normal = 1 };

// The player's levels as the services layer keeps them.
class GameRes {
public:
    // The stored "game_res_lv_cm" (default 1), read once per World.
    static int LevelCommon();
    // Common gives LevelCommon; any other kind the stored "game_res_lv_" + its lower-case name
    // (default 1).
    static int GetLevel(Level_type type);
};

}  // namespace game::services
