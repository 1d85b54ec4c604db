#pragma once

#include <utility>

#include "engine/json/enum_names.h"

namespace game::minigame {

// Which enemies a station takes: any, flying or running.
enum class TypeEnemy { All = 0, Air = 1, Ground = 2 };

}  // namespace game::minigame

template <>
struct engine::EnumNames<game::minigame::TypeEnemy> {
    static constexpr std::pair<game::minigame::TypeEnemy, const char*> kNames[] = {
        {game::minigame::TypeEnemy::All, "All"},
        {game::minigame::TypeEnemy::Air, "Air"},
        {game::minigame::TypeEnemy::Ground, "Ground"},
    };
};
