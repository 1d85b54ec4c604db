#pragma once

namespace game::core {

// The scene tags the game's code looks for.
struct Tags {
    // The player body's objects and collider.
    static constexpr const char* Player = "Player";
};

}  // namespace game::core
