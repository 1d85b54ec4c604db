/*
 * Drives one level from station to station through the shared indexWave. A station that has lost
 * its last enemy raises indexWave and calls StartMove; Move then walks the player along that
 * station's path, and ActiveLevel spawns its enemies on arrival. When indexWave reaches
 * waves.size(), Move ends the level with a win instead.
 */
#include "minigame/levels/zavere_der_level_object.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_wave_enemy.h"
#include "minigame/player/tt_player.h"

namespace game::minigame {

bool ZavereDerLevelObject::Initialize(ZavereDerGameManager& manager, ZavereDerLevelManager& levels) {
    gameManager = &manager;
    for (engine::Ref<ZavereDerWaveEnemy>& wave : waves)
        if (ZavereDerWaveEnemy* station = wave.Get())
            if (!station->Initialize(*this, levels)) return false;
    return true;
}

void ZavereDerLevelObject::ActiveLevel() {
    // At index 0 there is no previous station; at index 2 station 1 is hidden and station 2
    // starts.
    if (indexWave > 0 && indexWave - 1 < static_cast<int>(waves.size()))
        if (ZavereDerWaveEnemy* previous = waves[indexWave - 1].Get()) previous->Clear();
    if (indexWave < static_cast<int>(waves.size()))
        if (ZavereDerWaveEnemy* station = waves[indexWave].Get()) station->ActiveCurrentWave(0);
}

void ZavereDerLevelObject::StartMove() {
    StartRoutine(Move());
}

engine::Routine ZavereDerLevelObject::Move() {
    float countdown = 0.3f;
    while (countdown > 0) {
        countdown -= engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    ZavereDerGameManager* manager = gameManager.Get();
    TT_Player* player = manager != nullptr ? manager->player.Get() : nullptr;
    if (player == nullptr) co_return;
    // indexWave already names the next station here, since the cleared one raised it before
    // StartMove.
    if (indexWave < static_cast<int>(waves.size())) {
        ZavereDerWaveEnemy* station = waves[indexWave].Get();
        if (station == nullptr) co_return;
        // The walk ends later, so the player is held by Ref and checked again before the joystick
        // is switched back on.
        engine::Ref<TT_Player> walker = player;
        player->MovePath(station->path, [this, walker] {
            ActiveLevel();
            if (TT_Player* p = walker.Get()) p->SetIsJoystick(true);
        });
    } else {
        if (engine::Transform* end = endPos.Get()) player->MoveEnd(*end);
        co_await engine::WaitForSeconds{3};
        if (ZavereDerGameManager* m = gameManager.Get()) m->OnWin();
    }
}

}  // namespace game::minigame
