#pragma once

#include "city/npc/base_npc.h"

namespace game::city {

// The body of a humanoid NPC: pedestrians, cops, gang members and guards.
class HumanoidNPC : public BaseNPC {
public:
    using BaseNPC::BaseNPC;

    // While the combat AI runs: its ground smash, owned by this NPC's status and sparing the
    // body itself.
    void Smash();
};

}  // namespace game::city
