#pragma once

#include "missions/bosses/boss_state_machine.h"

namespace game::missions {

// Walks the way points in a loop.
class PatrolAction : public Action {
public:
    void Act(StateController& controller) override;
};

// Walks to one way point.
class WalkToPoint : public Action {
public:
    void Act(StateController& controller) override;
    void Visit(engine::Fields& f) override;
    int32_t indexLevelPoint = 0;
};

// Walks to the chase target.
class ChaseAction : public Action {
public:
    void Act(StateController& controller) override;
};

// Stands and turns to the chase target.
class RotateToChaserAction : public Action {
public:
    void Act(StateController& controller) override;
    void Visit(engine::Fields& f) override;
    // Radians a second.
    float turnSpeed = 120;
};

// Attacks the chase target with one weapon.
class AttackAction : public Action {
public:
    void Act(StateController& controller) override;
    void Visit(engine::Fields& f) override;
    int32_t indexWeapon = 0;
    bool stopMove = false;
    bool rotateToTarget = false;
};

}  // namespace game::missions
