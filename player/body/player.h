#pragma once

#include "player/body/human.h"
#include "player/progress/stats_manager.h"

namespace game::player {

// The player body: its health, armour and defences follow the upgradable stats.
class Player : public Human {
public:
    using Human::Human;

    // Maximum and current health both set to the Health stat plus the level bonus.
    void RestoreHP();
    // The stats step of the body's set-up: stats, health, regeneration, armour, defences;
    // registers the body as a player.
    void InitStats();
    // Health maximum, regeneration and defences from the stats (refilled when resetCurrent).
    void UpdateStats(bool resetCurrent);

    StatsManager stats;
};

}  // namespace game::player
