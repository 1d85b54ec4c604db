/*
 * Ties the gun record's five fields to their JSON keys; a renamed key no longer matches records
 * already stored.
 */
#include "minigame/flow/game_data.h"

namespace game::minigame {

void GameData::Visit(engine::Fields& f) {
    f("idGun", idGun);
    f("levelDamge", levelDamge);
    f("levelReload", levelReload);
    f("levelTimesShoots", levelTimesShoots);
    f("levelNumberBullets", levelNumberBullets);
}

}  // namespace game::minigame
