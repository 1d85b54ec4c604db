/*
 * Registers LastReload under its name so that the hands' animation can call it, and passes the
 * call to the current player's gun, doing nothing if the manager, player or gun is absent.
 */
#include "minigame/player/animator_envent.h"

#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/tt_player.h"

namespace game::minigame {

Animator_Envent::Animator_Envent(engine::GameObject& owner) : Behaviour(owner) {
    SetMethod("LastReload", [this] { LastReload(); });
}

void Animator_Envent::LastReload() {
    ZavereDerGameManager* manager = ZavereDerGameManager::InstanceOrNull();
    TT_Player* player = manager != nullptr ? manager->player.Get() : nullptr;
    GunScript* gun = player != nullptr ? player->gunScript.Get() : nullptr;
    if (gun != nullptr) gun->LastReload();
}

}  // namespace game::minigame
