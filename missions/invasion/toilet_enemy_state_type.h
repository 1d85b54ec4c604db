#pragma once

namespace game::missions {

// The kinds of state of toilet and robot enemies.
enum class ToiletEnemyStateType {
    None = 0,
    Patrol = 1,
    Idle = 2,
    Chase = 3,
    Attack = 4,
    Return = 5,
    Die = 6,
    KnockBack = 7,
    StandUp = 8,
};

}  // namespace game::missions
