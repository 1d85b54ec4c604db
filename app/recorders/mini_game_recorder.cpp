/*
 * Watches the mini-game's manager, gun and current level, and turns their own counters into totals
 * for the run. Each of the three is remembered, so that a replaced object is noticed and its
 * baseline set back to zero. Gem payments come through an event instead, joined anew on each
 * visit. Write stores the totals, and Lines prints them when there was a visit.
 */
#include "app/recorders/mini_game_recorder.h"

#include <ostream>

#include "engine/json/fields.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_animator_handle.h"
#include "minigame/levels/zavere_der_enemy.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/levels/zavere_der_level_object.h"
#include "minigame/levels/zavere_der_wave_enemy.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/tt_player.h"

namespace app {

namespace mg = game::minigame;

void MiniGameRecorder::AfterFrame(RecorderContext&) {
    mg::ZavereDerGameManager* manager = mg::ZavereDerGameManager::InstanceOrNull();
    if (manager == nullptr) return;
    if (manager != manager_.Get()) {
        // A new visit: the store's events were emptied when the last one ended.
        manager_ = manager;
        ++visits_;
        // The new visit's first finish must be seen as a change, even if the last visit ended in a
        // finished state.
        finished_ = false;
        // The event gives the amount before and after: 50 to 80 adds 30 to the gems paid, 80 to 60
        // adds 20 to those spent, and equal amounts add nothing.
        payments_ = mg::DataManager::events().addGold.Join([this](int from, int to, float) {
            if (to > from) gemsPaid_ += to - from;
            if (to < from) gemsSpent_ += from - to;
        });
    }
    const bool finished = manager->gameState() == mg::GameState::FINISH;
    mg::TT_Player* player = manager->player.Get();
    // The finished state can last many frames, so a level is scored only in the first of them. It
    // counts as lost when the player is there and dead, and otherwise as won.
    if (finished && !finished_) {
        if (player != nullptr && player->die)
            ++lost_;
        else
            ++won_;
    }
    finished_ = finished;
    mg::GunScript* gun = player != nullptr ? player->gunScript.Get() : nullptr;
    if (gun != nullptr) {
        // A new gun starts from a baseline of 0, so shots it fired before it was first seen here
        // are counted too.
        if (gun != gun_.Get()) {
            gun_ = gun;
            gunShots_ = 0;
        }
        // Only the growth since the last frame is added: a gun at 12 shots with a baseline of 9
        // adds 3.
        shots_ += gun->shots - gunShots_;
        gunShots_ = gun->shots;
    }
    mg::ZavereDerLevelManager* levels = manager->levelManager.Get();
    mg::ZavereDerLevelObject* level = levels != nullptr ? levels->currentLevel.Get() : nullptr;
    if (level == nullptr) return;
    if (level != level_.Get()) {
        level_ = level;
        levelKills_ = 0;
    }
    // The dead are counted afresh each frame over all stations of the level, and the difference
    // from the last count goes into the total. Going from 4 dead to 6 adds 2.
    int dead = 0;
    for (const engine::Ref<mg::ZavereDerWaveEnemy>& station : level->waves) {
        if (!station) continue;
        for (const engine::Ref<mg::ZavereDerEnemy>& enemy : station->listObject)
            if (enemy && enemy->animatorHandle && enemy->animatorHandle->isDead) ++dead;
    }
    kills_ += dead - levelKills_;
    levelKills_ = dead;
}

void MiniGameRecorder::Write(const RecorderContext&, engine::Json& s) const {
    s["miniGame"] = {{"visits", visits_},       {"won", won_},     {"lost", lost_},  {"gemsPaid", gemsPaid_},
                     {"gemsSpent", gemsSpent_}, {"shots", shots_}, {"kills", kills_}};
}

void MiniGameRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& m = s["miniGame"];
    // A run that never entered the mini-game prints no line, though its zeros are still in the
    // summary.
    if (m["visits"].get<int>() == 0) return;
    out << "  mini-game: " << m["visits"] << " visits, levels won " << m["won"] << " and lost " << m["lost"]
        << "; paid " << m["gemsPaid"] << " gems, took " << m["gemsSpent"] << " for upgrades; " << m["shots"]
        << " shots, " << m["kills"] << " kills\n";
}

}  // namespace app
