#pragma once

#include <cstdint>

#include "engine/json/fields.h"

namespace game::minigame {

// Where the run stands between levels of the mini-game.
enum class GameState { MENU = 0, PLAYING = 1, FINISH = 2 };

// The gun's stored upgrade levels, one JSON object under "game_data", keys in this order.
struct GameData {
    int32_t idGun = 1;
    int32_t levelDamge = 1;
    int32_t levelReload = 1;
    int32_t levelTimesShoots = 1;
    int32_t levelNumberBullets = 1;

    void Visit(engine::Fields& f);
};

}  // namespace game::minigame
