#pragma once

#include "player/body/hit_entity.h"

namespace game::missions {

// The base body of toilet and robot enemies and allies; a hit box below it that dies kills it.
class BaseCharacter : public player::HitEntity {
public:
    using HitEntity::HitEntity;

    // Finishes the body.
    void OnDie() override { HitEntity::OnDie(); }
    // The strike of an attack animation (the animation-event relay calls it); nothing here.
    virtual void PlayHitFx() {}
};

}  // namespace game::missions
