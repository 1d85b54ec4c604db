#pragma once

#include <utility>

#include "engine/core/behaviour.h"
#include "engine/json/enum_names.h"

namespace game::minigame {

class TT_Player;

enum class PathType { Ground = 0, Air = 1 };

// A route node that switches the player's hands between running and flying when the player
// first heads for it.
class PathScript : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetAnimPlayer(TT_Player& player);

    PathType pathType = PathType::Ground;
    bool active = false;
};

}  // namespace game::minigame

template <>
struct engine::EnumNames<game::minigame::PathType> {
    static constexpr std::pair<game::minigame::PathType, const char*> kNames[] = {
        {game::minigame::PathType::Ground, "Ground"},
        {game::minigame::PathType::Air, "Air"},
    };
};
