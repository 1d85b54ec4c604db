#pragma once

#include "city/npc/base_npc.h"

namespace game::city {

// The body of a humanoid NPC: pedestrians, cops, gang members and guards.
class HumanoidNPC : public BaseNPC {
public:
    using BaseNPC::BaseNPC;
};

}  // namespace game::city
