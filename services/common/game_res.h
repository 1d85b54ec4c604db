#pragma once

namespace game::services {

// The player's common level as the services layer keeps it.
class GameRes {
public:
    // The stored "game_res_lv_cm" (default 1), read once per World.
    static int LevelCommon();
};

}  // namespace game::services
