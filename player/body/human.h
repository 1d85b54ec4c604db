#pragma once

#include "player/body/hit_entity.h"

namespace game::player {

// A human body (the player and the humans that share its rig).
class Human : public HitEntity {
public:
    using HitEntity::HitEntity;

    // Driven by something other than the input slots.
    bool Remote() const { return remote; }
    void SetRemote(bool value) { remote = value; }

private:
    bool remote = false;
};

}  // namespace game::player
