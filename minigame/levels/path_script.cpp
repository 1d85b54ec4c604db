/*
 * Switches the player to the flying or the ground animation by the node's path type, with any type
 * but Air taken as ground.
 */
#include "minigame/levels/path_script.h"

#include "minigame/player/tt_player.h"

namespace game::minigame {

void PathScript::SetAnimPlayer(TT_Player& player) {
    if (pathType == PathType::Air)
        player.Air();
    else
        player.Ground();
}

}  // namespace game::minigame
